// A typed view of a list of untyped values that it shares with its maker.
#pragma once

#include <algorithm>
#include <any>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace quillory {

// An index outside the list throws std::out_of_range, and reading an element of another type std::bad_any_cast.
template <class T>
class BaseList {
 public:
  using Records = std::vector<std::any>;
  using Value = std::optional<T>;  // Nothing for a missing value.

  // Throws std::logic_error once the list has changed: through its view, or in length.
  struct Iterator {
    // The list is borrowed, so it must outlive the walk.
    const BaseList& list;
    // This and the length are noted when the walk begins. The counter sees changes made through
    // this view; the length also catches an insert or erase by another holder of the shared
    // vector.
    int changes = list.changes_;
    int count = list.Count();
    int index = 0;

    Value operator*() const { return list[index]; }
    void operator++() {
      // Checked before the step, so a change made while the last element is visited throws too,
      // rather than ending the loop quietly.
      if (changes != list.changes_ || count != list.Count()) throw std::logic_error("the list changed while walked");
      ++index;
    }
    bool operator==(std::default_sentinel_t) const { return index == count; }
  };

  explicit BaseList(std::shared_ptr<Records> records) : _Records(std::move(records)) {}

  Value operator[](int index) const {
    // A negative index turns into a huge unsigned one, which at() refuses like any other outside
    // the list.
    const std::any& record = _Records->at(index);
    return record.has_value() ? Value(std::any_cast<T>(record)) : std::nullopt;
  }
  // An empty item keeps its place in the list as an empty std::any.
  void Set(int index, const Value& item) { Change().at(index) = Untyped(item); }

  int Count() const { return static_cast<int>(_Records->size()); }
  bool IsReadOnly() const { return false; }
  Iterator begin() const { return {*this}; }
  std::default_sentinel_t end() const { return {}; }

  // -1 when it is not there.
  int IndexOf(const Value& item) const {
    const auto found = std::find_if(_Records->begin(), _Records->end(), [&](const std::any& record) {
      // The pointer form of any_cast gives null for an empty element or another type, so a search
      // passes over foreign values where operator[] would throw.
      const T* held = std::any_cast<T>(&record);
      return held ? item == *held : !item && !record.has_value();
    });
    return found == _Records->end() ? -1 : static_cast<int>(found - _Records->begin());
  }
  bool Contains(const Value& item) const { return IndexOf(item) >= 0; }

  void Add(const Value& item) { Insert(Count(), item); }
  void Insert(int index, const Value& item) {
    // Count() itself is allowed, since Add appends there.
    Require(index >= 0 && index <= Count());
    Change().insert(_Records->begin() + index, Untyped(item));
  }
  void RemoveAt(int index) {
    Require(index >= 0 && index < Count());
    Change().erase(_Records->begin() + index);
  }
  bool Remove(const Value& item) {
    // Only the first of several equal elements goes, and a failed search counts as no change.
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void Clear() { Change().clear(); }

  void CopyTo(std::span<Value> array, int arrayIndex) const {
    // Room is checked before anything is written. With 5 places and 2 elements, index 3 leaves 2
    // and passes; index 4 leaves 1 and throws.
    Require(arrayIndex >= 0 && std::ssize(array) - arrayIndex >= Count());
    for (const Value& item : *this) array[arrayIndex++] = item;
  }

 private:
  static std::any Untyped(const Value& item) { return item ? std::any(*item) : std::any(); }
  static void Require(bool is_inside) {
    if (!is_inside) throw std::out_of_range("the index lies outside the list");
  }
  // Writes in this class go through here; one made on _Records directly could escape a running
  // Iterator.
  Records& Change() {
    ++changes_;
    return *_Records;
  }

  std::shared_ptr<Records> _Records;
  int changes_ = 0;
};

}  // namespace quillory
