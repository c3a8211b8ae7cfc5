#include "services/LocalisationFile.h"

#include <pugixml.hpp>

#include "engine/Log.h"

namespace {

// All text below the element, in document order, as the element's inner text. Walks without
// recursion so a deeply nested file cannot exhaust the stack.
std::string InnerText(pugi::xml_node element) {
  std::string text;
  pugi::xml_node node = element.first_child();
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != element && !node.next_sibling()) node = node.parent();
    if (node == element) break;
    node = node.next_sibling();
  }
  return text;
}

}  // namespace

bool ReadLanguageFile(std::string_view text, std::string_view source, pugi::xml_document& document,
                      LocalisationTable& table) {
  // Keep a translation that is only white space (" " for a gap) rather than dropping it.
  auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    engine::Debug::LogError("Localisation: " + std::string(source) + " is not valid XML (" + parsed.description() +
                            " at offset " + std::to_string(parsed.offset) + ")");
    return false;
  }
  pugi::xml_node root = document.document_element();
  int number = 0;
  for (pugi::xpath_node hit : root.select_nodes(".//string")) {
    pugi::xml_node element = hit.node();
    int index = number++;
    pugi::xml_attribute name = element.attribute("name");
    if (!name) {
      engine::Debug::LogWarning("Localisation: " + std::string(source) + ": string element number " +
                                std::to_string(index) + " has no \"name\" attribute, skipped");
      continue;
    }
    std::string key = name.value();
    if (table.contains(key)) {
      engine::Debug::LogError("An element with '" + key +
                              "' key already exists in the localisation dictionary. Node number " +
                              std::to_string(index));
      continue;
    }
    table.emplace(std::move(key), InnerText(element));
  }
  return true;
}
