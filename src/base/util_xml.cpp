/*
 * Turns Element trees into XML text and back by way of a pugixml document. Print builds the
 * document with Append, Parse reads one with Take, and both helpers recurse once for each level of
 * nesting.
 */
#include "base/util_xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/app.h"
#include "platform/system.h"

namespace quillory::Util::xml {
namespace {

constexpr int kDeepestNesting = 100;  // Keeps a damaged file from exhausting the stack.

void Append(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  // Take reads a missing text back as an empty string, so nothing is lost by leaving it out.
  if (!element.text.empty()) node.text().set(element.text.c_str());
  for (const Element& child : element.children) Append(node, child);
}

Element Take(pugi::xml_node node, int depth) {
  // The root has depth 0, so 101 levels are accepted and the next one throws.
  if (depth > kDeepestNesting) throw std::runtime_error("the XML is nested too deeply");
  Element element{node.name(), node.text().get()};
  for (const pugi::xml_node child : node.children()) {
    // Text is a child node too, and is in `element.text` by now.
    if (child.type() == pugi::node_element) element.children.push_back(Take(child, depth + 1));
  }
  return element;
}

}  // namespace

std::string Print(const Element& root) {
  pugi::xml_document document;
  Append(document, root);
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

Element Parse(const std::string& text, std::string_view root_name) {
  pugi::xml_document document;
  // The extra flag keeps a text of nothing but spaces when it is the element's only content.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw std::runtime_error(std::string("the text is not XML: ") + parsed.description());
  if (document.document_element().name() != root_name) {
    throw std::runtime_error(fmt::format("the XML's root is not <{}>", root_name));
  }
  return Take(document.document_element(), 0);
}

std::filesystem::path GameResourcePath(const std::string& name) { return Service<System>().DataFolder().concat(name); }

}  // namespace quillory::Util::xml
