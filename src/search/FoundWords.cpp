#include "FoundWords.h"

#include <utility>

namespace wirdel::search {

namespace {

// Most boards give a few hundred words.
constexpr std::size_t FirstSlots = 1024;

// FNV-1a: a few instructions a letter, and words are short.
std::uint32_t TextHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return hash;
}

}  // namespace

FoundWords::FoundWords() : slots_(FirstSlots) {}

std::size_t FoundWords::SlotOf(std::string_view text) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = TextHash(text) & mask;
  while (slots_[slot] != 0 && words_[slots_[slot] - 1].text != text) slot = (slot + 1) & mask;
  return slot;
}

bool FoundWords::Contains(std::string_view text) const {
  return slots_[SlotOf(text)] != 0;
}

void FoundWords::Add(ListedWord word) {
  if (2 * (words_.size() + 1) > slots_.size()) Grow();
  slots_[SlotOf(word.text)] = static_cast<std::uint32_t>(words_.size() + 1);
  words_.push_back(std::move(word));
}

void FoundWords::Grow() {
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t index = 0; index < words_.size(); ++index) {
    std::size_t slot = TextHash(words_[index].text) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(index + 1);
  }
}

std::vector<ListedWord> FoundWords::Take() {
  slots_.assign(FirstSlots, 0);
  return std::exchange(words_, {});
}

}  // namespace wirdel::search
