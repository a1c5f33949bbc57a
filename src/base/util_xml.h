// Util: objects as XML. A class that takes part names its root element and lists its fields:
//
//   struct Score {
//     static constexpr const char* kXmlName = "Score";
//     static void XmlFields(auto& score, auto field) {
//       field("Player", score.player);
//       field("Points", score.points);
//     }
//     std::string player;
//     std::vector<int> points;
//   };
//
// A field is a text, a number, a bool, another such class, or a vector of any of these.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/util_files.h"
#include "engine/files.h"
#include "engine/text.h"
#include "platform/data_troubles.h"

namespace quillory::Util {
namespace xml {

struct Element {
  std::string name;
  std::string text;
  std::vector<Element> children;
};

std::string Print(const Element& root);
// Throws std::runtime_error for text that is not XML, or has another root.
Element Parse(const std::string& text, std::string_view root_name);
// The data folder's path with the name directly after it.
std::filesystem::path GameResourcePath(const std::string& name);

template <class T>
Element ToElement(std::string name, const T& value) {
  Element element{std::move(name)};
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    element.text = fmt::format("{}", value);
  } else if constexpr (requires { typename T::value_type; }) {
    for (const auto& item : value) element.children.push_back(ToElement("Item", item));
  } else {
    T::XmlFields(value, [&](const char* key, const auto& field) { element.children.push_back(ToElement(key, field)); });
  }
  return element;
}

// A field that the element lacks keeps its default.
template <class T>
T FromElement(const Element& element) {
  T value{};
  const std::string_view word = Trimmed(element.text);
  if constexpr (std::is_same_v<T, std::string>) {
    value = element.text;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (word != "true" && word != "false") throw std::runtime_error("<" + element.name + "> is not true or false");
    value = word == "true";
  } else if constexpr (std::is_arithmetic_v<T>) {
    const std::optional<T> number = ParseNumber<T>(word);
    if (!number) throw std::runtime_error("<" + element.name + "> is not a number");
    value = *number;
  } else if constexpr (requires { typename T::value_type; }) {
    for (const Element& item : element.children) value.push_back(FromElement<typename T::value_type>(item));
  } else {
    T::XmlFields(value, [&]<class Field>(const char* key, Field& field) {
      for (const Element& child : element.children) {
        if (child.name == key) field = FromElement<Field>(child);
      }
    });
  }
  return value;
}

template <class T>
T Read(const std::optional<std::string>& text) {
  return text ? FromElement<T>(Parse(*text, T::kXmlName)) : T{};
}

}  // namespace xml

// Throws std::runtime_error when the file cannot be written.
template <class T>
void SerializeToXML(const T& obj, const std::filesystem::path& filePath) {
  WriteFileAtomically(filePath, xml::Print(xml::ToElement(T::kXmlName, obj)));
}

// These give T's default when there is no document, and throw std::runtime_error for one that does not hold a T.
template <class T>
T DeSerializeFromFile(const std::filesystem::path& filePath) {
  return xml::Read<T>(ReadFile(filePath, kLargestDocumentBytes));
}

template <class T>
T DeSerializeFromResource(const std::string& resourceName) {
  return xml::Read<T>(ReadTextFromResource(resourceName));
}

// From the file at the data folder's path followed directly by the name, when there is one, else from the resource.
template <class T>
T DeSerializeGameResourceObject(const std::string& resourceName) {
  FileRead read = ReadDataFile(xml::GameResourcePath(resourceName), kLargestDocumentBytes);
  if (read.outcome == FileRead::Outcome::Read) return xml::Read<T>(std::move(read.bytes));
  return xml::Read<T>(ReadTextFromResource(resourceName));
}

}  // namespace quillory::Util
