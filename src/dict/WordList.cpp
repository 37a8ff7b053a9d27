#include "WordList.h"

#include <algorithm>

#include "CodePage1250.h"

namespace {

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = UpperCase1250(static_cast<unsigned char>(a[i]));
    const unsigned char y = UpperCase1250(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

unsigned char UpperAt(std::string_view word, std::size_t index) {
  return UpperCase1250(static_cast<unsigned char>(word[index]));
}

}  // namespace

void WordList::Clear() {
  bytes_.clear();
  entries_.clear();
}

void WordList::Add(std::string_view word) {
  entries_.push_back({bytes_.size(), static_cast<std::uint32_t>(word.size())});
  bytes_.append(word);
}

std::string_view WordList::operator[](std::size_t index) const {
  const Entry& e = entries_[index];
  return std::string_view(bytes_).substr(e.offset, e.length);
}

void WordList::Sort() {
  const std::string_view all(bytes_);
  std::sort(entries_.begin(), entries_.end(), [all](const Entry& a, const Entry& b) {
    return CompareIgnoringCase(all.substr(a.offset, a.length), all.substr(b.offset, b.length)) < 0;
  });
}

bool WordList::Contains(std::string_view word) const {
  std::size_t low = 0;
  std::size_t high = entries_.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = CompareIgnoringCase((*this)[middle], word);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

WordList::Range WordList::Narrow(Range within, std::size_t depth, char letter) const {
  const unsigned char wanted = UpperCase1250(static_cast<unsigned char>(letter));
  // Entries of exactly `depth` letters sort first; then by the letter at `depth`.
  auto before = [&](std::size_t index) {
    const std::string_view word = (*this)[index];
    return word.size() <= depth || UpperAt(word, depth) < wanted;
  };
  auto notAfter = [&](std::size_t index) {
    const std::string_view word = (*this)[index];
    return word.size() <= depth || UpperAt(word, depth) <= wanted;
  };
  std::size_t low = within.first, high = within.last;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (before(middle))
      low = middle + 1;
    else
      high = middle;
  }
  const std::size_t first = low;
  high = within.last;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (notAfter(middle))
      low = middle + 1;
    else
      high = middle;
  }
  return {first, low};
}

bool WordList::StartsExactly(Range range, std::size_t depth) const {
  return !range.Empty() && (*this)[range.first].size() == depth;
}
