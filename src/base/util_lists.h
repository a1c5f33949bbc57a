// Util: lists and sequences. A sequence is any container, or a pointer to one, where null stands for an empty one.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace quillory::Util {
namespace lists {

// Lets the functions below treat a container and a pointer to one alike. The result is a
// reference, so the sequence must outlive its use.
template <class Sequence>
const auto& Elements(const Sequence& sequence) {
  if constexpr (std::is_pointer_v<Sequence>) {
    // Static, so that the reference returned for a null pointer stays valid after the call.
    static const std::remove_pointer_t<Sequence> kNone{};
    return sequence ? *sequence : kNone;
  } else {
    return sequence;
  }
}

template <class Sequence>
using Element = typename std::remove_pointer_t<Sequence>::value_type;

// Decayed, so that a selector returning a reference still yields a type that a vector can store.
template <class Sequence, class Selector>
using Selected = std::decay_t<std::invoke_result_t<Selector&, const Element<Sequence>&>>;

}  // namespace lists

// Copies the passing elements in their order. std::invoke accepts a pointer to a bool member as
// well as a lambda.
template <class Sequence, class Predicate>
auto FilterList(const Sequence& list, Predicate comparator) {
  std::vector<lists::Element<Sequence>> passed;
  for (const auto& element : lists::Elements(list)) {
    if (std::invoke(comparator, element)) passed.push_back(element);
  }
  return passed;
}

template <class Sequence, class Predicate>
lists::Element<Sequence> FirstOrDefault(const Sequence& list, Predicate comparator) {
  for (const auto& element : lists::Elements(list)) {
    if (std::invoke(comparator, element)) return element;
  }
  // A value-initialised element, such as 0 or a null pointer. The caller cannot tell it from a
  // match that has the same value.
  return {};
}

// A comparison gives a number below, at or above zero as its first element comes before, with or after its second.
template <class Selector>
auto GetComparisonAscending(Selector fieldSelector) {
  return [fieldSelector](const auto& first, const auto& second) {
    const auto& a = std::invoke(fieldSelector, first);
    const auto& b = std::invoke(fieldSelector, second);
    // Needs only operator<, and avoids the overflow that subtracting the values could cause: 3
    // against 5 gives 0 - 1 = -1, and equal values give 0.
    return static_cast<int>(b < a) - static_cast<int>(a < b);
  };
}

template <class Selector>
auto GetComparisonDescending(Selector fieldSelector) {
  return [ascending = GetComparisonAscending(fieldSelector)](const auto& first, const auto& second) {
    // Swaps the arguments instead of reversing a sorted list, so equal elements still compare as 0
    // and keep their order in Sort.
    return ascending(second, first);
  };
}

// Sorts by such a comparison. Equal elements keep their order, and a comparison that throws leaves the list as it was.
template <class T, class Comparison>
void Sort(std::vector<T>& list, Comparison comparison) {
  std::vector<T> sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
  list = std::move(sorted);
}

template <class Sequence, class Selector>
auto Select(const Sequence& list, Selector selector) {
  std::vector<lists::Selected<Sequence, Selector>> selected;
  for (const auto& element : lists::Elements(list)) selected.push_back(std::invoke(selector, element));
  return selected;
}

// Joins the selected containers in order: {1, 2} and {3} give {1, 2, 3}. Each part must be a
// container itself, since a pointer has no begin().
template <class Sequence, class Selector>
auto SelectMany(const Sequence& list, Selector selector) {
  std::vector<lists::Element<lists::Selected<Sequence, Selector>>> joined;
  for (const auto& part : Select(list, selector)) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// False for an empty or null sequence, as no element can pass.
template <class Sequence, class Predicate>
bool Any(const Sequence& list, Predicate predicate) {
  return std::ranges::any_of(lists::Elements(list), predicate);
}

// True for an empty or null sequence, as no element can fail.
template <class Sequence, class Predicate>
bool All(const Sequence& list, Predicate predicate) {
  return std::ranges::all_of(lists::Elements(list), predicate);
}

template <class Sequence, class Predicate>
int Count(const Sequence& list, Predicate predicate) {
  return static_cast<int>(std::ranges::count_if(lists::Elements(list), predicate));
}

template <class Sequence, class Value>
bool Contains(const Sequence& data, const Value& value) {
  return Any(data, [&](const auto& element) { return element == value; });
}

// Without repeats, in first-seen order.
template <class Sequence>
auto UniqueList(const Sequence& list) {
  std::vector<lists::Element<Sequence>> unique;
  for (const auto& element : lists::Elements(list)) {
    // Searches the results so far for each element, which needs only operator== but takes
    // quadratic time on long lists without repeats.
    if (!Contains(unique, element)) unique.push_back(element);
  }
  return unique;
}

template <class Sequence, class Work>
void ForEach(const Sequence& list, Work action) {
  std::ranges::for_each(lists::Elements(list), action);
}

// The first element with the greatest selected value. Throws std::invalid_argument for an empty sequence.
template <class Sequence, class Selector, class Comparison = decltype(GetComparisonAscending(std::identity()))>
lists::Element<Sequence> MaxBy(const Sequence& list, Selector selector,
                               Comparison comparer = GetComparisonAscending(std::identity())) {
  const auto& elements = lists::Elements(list);
  if (elements.empty()) throw std::invalid_argument("Sequence contains no elements");
  // The selector is applied before the comparison, so comparer receives selected values, not
  // elements. Among equals max_element keeps the first, and the dereference relies on the check
  // for emptiness above.
  return *std::ranges::max_element(
      elements, [&](const auto& a, const auto& b) { return comparer(a, b) < 0; }, selector);
}

// T is deduced from the array alone, so a string literal can be added to a vector of std::string.
template <class T>
void AddElementToArray(std::vector<T>& array, std::type_identity_t<T> element) {
  array.push_back(std::move(element));
}

}  // namespace quillory::Util
