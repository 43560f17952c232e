// A picture read back as XML for the tests: parsed strictly (any error
// fails), its elements listed in document order with their attributes and
// text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace houses::wheel_test {

struct SvgElement {
  std::string name;
  std::string ns;                                 // namespace URI
  std::map<std::string, std::string> attributes;  // "xml:lang" for attributes in the xml namespace
  std::string text;                               // the element's text content
  int parent = -1;                                // index of the parent element, -1 for the root
  double number(
      const std::string& attribute) const;  // the attribute as a number; fails the test if absent
};

struct SvgDocument {
  std::vector<SvgElement> elements;  // the root first
  std::vector<const SvgElement*> with_class(const std::string& cls) const;
  const SvgElement* with_id(const std::string& id) const;
  // The value of an attribute on the element or its nearest ancestor that
  // has it, "" when none has.
  std::string inherited(const SvgElement& element, const std::string& attribute) const;
};

// Nothing, with the parser's messages in errors, when the text is not
// well-formed XML.
std::optional<SvgDocument> parse_svg(const std::string& text, std::string& errors);

}  // namespace houses::wheel_test
