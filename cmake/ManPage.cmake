# Writes the manual page from TEMPLATE to OUTPUT, with the name, version and flags that PROGRAM's --help and --version
# print, the controls of the README's "Controls" section, and DATE. Run as
# `cmake -DPROGRAM=... -DREADME=... -DTEMPLATE=... -DOUTPUT=... -DDATE=... -P ManPage.cmake`.

cmake_minimum_required(VERSION 3.25)

# Text as roff prints it: backslashes and hyphens as themselves, and no line taken for a request.
function(as_roff text variable)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${PROGRAM}" --version OUTPUT_VARIABLE VERSION OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(GET lines 0 title)
# "Name: what it is." gives the line of the NAME section.
if(NOT title MATCHES "^[^:]+: (.+)\\.$")
  message(FATAL_ERROR "--help does not start with the program's name and what it is: ${title}")
endif()
as_roff("${CMAKE_MATCH_1}" SUMMARY)

# Each flag is a line of its names, maybe the kind of its value, and at least two spaces before what it does; a line
# that only continues what it does starts with spaces alone.
set(OPTIONS "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^  (-[^ ]+)( [^ ]+)?  +(.+)$")
    set(value "${CMAKE_MATCH_2}")
    set(description "${CMAKE_MATCH_3}")
    string(REPLACE "," ";" names "${CMAKE_MATCH_1}")
    set(entry "")
    foreach(name IN LISTS names)
      as_roff("${name}" name)
      list(APPEND entry "\\fB${name}\\fR")
    endforeach()
    list(JOIN entry ", " entry)
    if(value)
      string(STRIP "${value}" value)
      as_roff("${value}" value)
      string(APPEND entry " \\fI${value}\\fR")
    endif()
    as_roff("${description}" description)
    string(APPEND OPTIONS ".TP\n${entry}\n${description}\n")
    math(EXPR count "${count} + 1")
  elseif(line MATCHES "^    +([^ ].*)$" AND count GREATER 0)
    as_roff("${CMAKE_MATCH_1}" more)
    string(APPEND OPTIONS "${more}\n")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "--help lists no flags:\n${help}")
endif()

# The controls are the README's own words, which the web shows as they stand: plain paragraphs, each becoming one of
# the page's, with every sentence on a line of its own as roff wants. Markup, a list, an entity or a character beyond
# ASCII would read differently on the page, which roff takes as plain ASCII text.
file(READ "${README}" readme)
string(REPLACE "\r" "" readme "${readme}")
string(FIND "${readme}" "\n## Controls\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no \"Controls\" section")
endif()
math(EXPR start "${start} + 13")
string(SUBSTRING "${readme}" ${start} -1 controls)
string(FIND "${controls}" "\n#" end)
string(SUBSTRING "${controls}" 0 ${end} controls)
string(STRIP "${controls}" controls)
if(controls STREQUAL "" OR controls MATCHES "[][`*_<>|\\]|&[#A-Za-z0-9]+;|[^ -~\n]"
   OR "\n${controls}" MATCHES "\n *([-+]|[0-9]+[.)]) ")
  message(FATAL_ERROR "The README's controls are not plain paragraphs, which the manual page could show:\n${controls}")
endif()
string(REGEX REPLACE "\n( *\n)+" "\r" controls "${controls}")
string(REGEX REPLACE "[ \n]+" " " controls "${controls}")
string(REGEX REPLACE " ?\r ?" "\r" controls "${controls}")
string(REGEX REPLACE "([.?!]) " "\\1\n" controls "${controls}")
string(REPLACE ";" "\\;" controls "${controls}")
string(REGEX REPLACE "[\n\r]" ";\\0;" lines "${controls}")
set(CONTROLS "")
foreach(line IN LISTS lines)
  if(line STREQUAL "\r")
    string(APPEND CONTROLS "\n.PP\n")
  elseif(line STREQUAL "\n")
    string(APPEND CONTROLS "\n")
  else()
    as_roff("${line}" line)
    string(APPEND CONTROLS "${line}")
  endif()
endforeach()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
