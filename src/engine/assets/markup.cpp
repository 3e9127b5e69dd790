/*
 * Turns XML text into a tree of Markup with the help of pugixml, giving the tags and attributes
 * the line of their element for later error messages. Parse loads the document and hands its root
 * to a Converter, which walks the elements depth first and counts newlines on the way.
 */
#include "engine/assets/markup.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

// Elements are converted in document order, so lines can be counted as it goes.
class Converter {
 public:
  Converter(std::string_view text, std::string_view fileName) : _text(text), _origin(fileName, 1) {}

  // Counts just the newlines since the last call, so a file is scanned once however many elements
  // it has. After three newlines the line is 4. An offset before `_counted` gives the line already
  // reached, and a negative one becomes a huge size_t and gives the last line.
  Origin OriginAt(std::ptrdiff_t offset) {
    const size_t end = std::clamp(static_cast<size_t>(offset), _counted, _text.size());
    _origin.line += static_cast<int>(std::ranges::count(_text.substr(_counted, end - _counted), '\n'));
    _counted = end;
    return _origin;
  }

  Markup Convert(pugi::xml_node element) {
    Markup markup;
    markup.tag = element.name();
    const Origin origin = OriginAt(element.offset_debug());
    // Set before the first check, since Markup::Fail reports this position.
    markup.attributes.SetWhere(origin);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (markup.attributes.Find(attribute.name())) markup.Fail(std::string(attribute.name()) + " is given twice");
      markup.attributes.Set(attribute.name(), attribute.value()).SetWhere(origin);
    }
    for (const pugi::xml_node child : element.children()) {
      // By default pugixml drops comments and blank text, so indentation does not end up here.
      if (child.type() != pugi::node_element) markup.Fail("text belongs in an attribute");
      markup.children.push_back(Convert(child));
    }
    return markup;
  }

 private:
  std::string_view _text;
  Origin _origin;
  size_t _counted = 0;
};

}  // namespace

Markup Markup::Parse(std::string_view text, std::string_view fileName) {
  Converter converter(text, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw DataError(converter.OriginAt(result.offset), result.description());
  return converter.Convert(document.document_element());
}

std::string Markup::Attribute(std::string_view name) const {
  const Value* const value = attributes.Find(name);
  return value ? value->AsText() : std::string();
}

}  // namespace engine
