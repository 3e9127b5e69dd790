# The target `bake_audio` turns every score and recipe under assets/Music and assets/sounds into
# <build>/baked/<resource path>.ogg. The work is done by bake_audio.sh; docs/assets.md describes the sources.

foreach(tool IN ITEMS abc2midi fluidsynth sox oggenc)
  find_program(FENNIMARK_TOOL_${tool} ${tool} REQUIRED)
  mark_as_advanced(FENNIMARK_TOOL_${tool})
endforeach()
find_file(FENNIMARK_SOUND_FONT TimGM6mb.sf2
  PATH_SUFFIXES share/sounds/sf2 share/soundfonts
  DOC "The General MIDI instruments that scores are played on"
  REQUIRED)

function(fennimark_add_audio_bake)
  set(assets "${PROJECT_SOURCE_DIR}/assets")
  set(baked "${PROJECT_BINARY_DIR}/baked")
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/bake_audio.sh")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${assets}"
    "${assets}/Music/*.abc" "${assets}/sounds/*.abc" "${assets}/sounds/*.sox")
  list(TRANSFORM sources REPLACE "\\.(abc|sox)$" "" OUTPUT_VARIABLE clips)
  list(REMOVE_DUPLICATES clips)

  set(outputs "")
  foreach(clip IN LISTS clips)
    set(inputs "")
    foreach(ending IN ITEMS abc sox)
      if("${clip}.${ending}" IN_LIST sources)
        list(APPEND inputs "${assets}/${clip}.${ending}")
      endif()
    endforeach()
    set(kind cue)
    if(clip MATCHES "^Music/")
      set(kind music)
    endif()
    add_custom_command(OUTPUT "${baked}/${clip}.ogg"
      COMMAND bash "${script}" ${kind} "${FENNIMARK_SOUND_FONT}" "${baked}/${clip}.ogg" ${inputs}
      DEPENDS ${inputs} "${script}" "${FENNIMARK_SOUND_FONT}"
      COMMENT "Baking ${clip}"
      VERBATIM)
    list(APPEND outputs "${baked}/${clip}.ogg")
  endforeach()
  add_custom_target(bake_audio ALL DEPENDS ${outputs})

  # A clip that outlived its source would hide a missing cue from the content check.
  file(GLOB_RECURSE stale "${baked}/Music/*.ogg" "${baked}/sounds/*.ogg")
  list(REMOVE_ITEM stale ${outputs})
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

fennimark_add_audio_bake()
