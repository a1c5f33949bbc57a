// Pairs and triples with a text form and a hash. Equal elements do not make two of them equal.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

namespace quillory {

// Declared without a body, so only the specialisations for two and three elements can be used.
template <class... Elements>
class Tuple;

template <class T1, class T2>
class Tuple<T1, T2> {
 public:
  static constexpr char SEPARATOR = '|';

  Tuple(T1 f, T2 s) : first(std::move(f)), second(std::move(s)) {}
  // Virtual so that a triple may be destroyed through a pointer to its pair.
  virtual ~Tuple() = default;

  template <class A, class B>
  static Tuple<A, B> Create(A first, B second) {
    return {std::move(first), std::move(second)};
  }

  const T1& First() const { return first; }
  void SetFirst(T1 value) { first = std::move(value); }
  const T2& Second() const { return second; }
  void SetSecond(T2 value) { second = std::move(value); }

  // XOR ignores order: with elements of one type, (1, 2) and (2, 1) hash alike, and two equal
  // elements give 0.
  virtual size_t GetHashCode() const { return std::hash<T1>()(first) ^ std::hash<T2>()(second); }
  virtual std::string ToString() const { return fmt::format("{0}{1}{2}", first, SEPARATOR, second); }

  // Compares addresses, so a copy is unequal to its original although both give the same hash.
  bool operator==(const Tuple& other) const { return this == &other; }

 private:
  T1 first;
  T2 second;
};

template <class T1, class T2, class T3>
class Tuple<T1, T2, T3> : public Tuple<T1, T2> {
 public:
  Tuple(T1 f, T2 s, T3 t) : Pair(std::move(f), std::move(s)), third(std::move(t)) {}

  template <class A, class B, class C>
  static Tuple<A, B, C> Creat(A one, B two, C three) {
    return {std::move(one), std::move(two), std::move(three)};
  }

  const T3& Third() const { return third; }
  void SetThird(T3 value) { third = std::move(value); }

  size_t GetHashCode() const override { return Pair::GetHashCode() ^ std::hash<T3>()(third); }
  // Builds on the pair's text, so 1, 2 and 3 give "1|2|3". A separator inside an element is not
  // escaped.
  std::string ToString() const override { return fmt::format("{0}{1}{2}", Pair::ToString(), Pair::SEPARATOR, third); }

 private:
  using Pair = Tuple<T1, T2>;

  T3 third;
};

}  // namespace quillory
