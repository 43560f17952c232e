/*
 * Reads an SVG text with libxml2 and flattens its element tree into one vector, so that the tests
 * can search it with plain loops. parse_svg does the parsing and hands the root to collect, which
 * copies names, attributes and text into std::string and links each element to its parent by
 * index. The lookups then scan that vector in document order and return pointers into it, which
 * hold only while the document's elements stay in place.
 */
#include "svg_document.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstdlib>

namespace houses::wheel_test {
namespace {

std::string as_string(const xmlChar* text) {
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

// Appends one message per call. libxml2 ends its messages with a newline, so several errors stay
// on separate lines.
void collect_error(void* context, xmlErrorPtr error) {
  auto& errors = *static_cast<std::string*>(context);
  errors += "line " + std::to_string(error->line) + ": " +
            as_string(reinterpret_cast<const xmlChar*>(error->message));
}

// Siblings are walked by the loop and children by recursion, so a parent comes before its
// descendants: a root with children A and B, A holding C, gives root 0, A 1, C 2, B 3. Parents are
// kept as indices because push_back may move the elements.
void collect(xmlNodePtr node, std::vector<SvgElement>& elements, int parent) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    SvgElement element;
    element.name = as_string(node->name);
    element.ns = node->ns != nullptr ? as_string(node->ns->href) : "";
    for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
      std::string name = as_string(a->name);
      if (a->ns != nullptr && a->ns->prefix != nullptr)
        name = as_string(a->ns->prefix) + ":" + name;
      // The string is libxml2's allocation and must go back through xmlFree; null, as for an empty
      // attribute, becomes "".
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      element.attributes[name] = as_string(value);
      xmlFree(value);
    }
    // Includes the text of all descendants, so a group's text joins that of its children.
    xmlChar* text = xmlNodeGetContent(node);
    element.text = as_string(text);
    xmlFree(text);
    element.parent = parent;
    elements.push_back(std::move(element));
    collect(node->children, elements, static_cast<int>(elements.size()) - 1);
  }
}

}  // namespace

double SvgElement::number(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) {
    ADD_FAILURE() << "<" << name << "> has no " << attribute;
    return 0;
  }
  char* end = nullptr;
  const double value = std::strtod(found->second.c_str(), &end);
  // Both ends are checked: "" leaves end at the start, and "12px" stops at the p.
  EXPECT_TRUE(end != found->second.c_str() && *end == '\0')
      << attribute << "=\"" << found->second << "\" is not a number";
  return value;
}

std::vector<const SvgElement*> SvgDocument::with_class(const std::string& cls) const {
  std::vector<const SvgElement*> found;
  for (const SvgElement& e : elements) {
    const auto a = e.attributes.find("class");
    if (a == e.attributes.end()) continue;
    // Classes are separated by spaces.
    const std::string list = " " + a->second + " ";
    // The padding makes whole names match: "cusp" is not found in " cusps ".
    if (list.find(" " + cls + " ") != std::string::npos) found.push_back(&e);
  }
  return found;
}

const SvgElement* SvgDocument::with_id(const std::string& id) const {
  for (const SvgElement& e : elements) {
    const auto a = e.attributes.find("id");
    if (a != e.attributes.end() && a->second == id) return &e;
  }
  return nullptr;
}

std::string SvgDocument::inherited(const SvgElement& element, const std::string& attribute) const {
  // An attribute that is present but empty also ends the climb.
  for (const SvgElement* e = &element; e != nullptr;
       e = e->parent < 0 ? nullptr : &elements[static_cast<std::size_t>(e->parent)]) {
    const auto found = e->attributes.find(attribute);
    if (found != e->attributes.end()) return found->second;
  }
  return "";
}

std::optional<SvgDocument> parse_svg(const std::string& text, std::string& errors) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  xmlSetStructuredErrorFunc(&errors, collect_error);
  xmlDocPtr doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()),
                                    "wheel.svg", nullptr, XML_PARSE_NONET);
  // Warnings count too, and so does anything already in errors, which the caller must therefore
  // pass empty.
  const bool well_formed = doc != nullptr && context->wellFormed != 0 && errors.empty();
  // The handler holds a pointer to the caller's string, so it is removed before returning.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  std::optional<SvgDocument> document;
  if (well_formed) {
    document.emplace();
    collect(xmlDocGetRootElement(doc), document->elements, -1);
  }
  xmlFreeDoc(doc);
  xmlFreeParserCtxt(context);
  return document;
}

}  // namespace houses::wheel_test
