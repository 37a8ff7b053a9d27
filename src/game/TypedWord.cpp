#include "TypedWord.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "BoardSize.h"
#include "CodePage1250.h"

namespace {

bool AreNeighbours(int a, int b) {
  const int rowStep = std::abs(a / BoardSize - b / BoardSize);
  const int columnStep = std::abs(a % BoardSize - b % BoardSize);
  return a != b && rowStep <= 1 && columnStep <= 1;
}

bool Holds(const SquarePath& path, int square) {
  return std::find(path.begin(), path.end(), square) != path.end();
}

// Grows `path` by the squares that spell `text` from position `next` on,
// trying squares in ascending order so the first path found is the first in
// square order. The first square of a word may be anywhere.
bool Extend(SquarePath& path, const std::string& text, std::size_t next,
            const BoardLetters& letters) {
  if (next == text.size()) return true;
  for (int square = 0; square < SquareCount; ++square) {
    if (letters[static_cast<std::size_t>(square)] != std::string(1, text[next])) continue;
    if (Holds(path, square) || (!path.empty() && !AreNeighbours(path.back(), square))) continue;
    path.push_back(square);
    if (Extend(path, text, next + 1, letters)) return true;
    path.pop_back();
  }
  return false;
}

std::optional<SquarePath> FirstPath(const SquarePath& fixed, const std::string& typed,
                                    const BoardLetters& letters) {
  SquarePath path = fixed;
  if (!Extend(path, typed, 0, letters)) return std::nullopt;
  return path;
}

}  // namespace

void TypedWord::Clear() {
  fixed_.clear();
  typed_.clear();
  shown_.clear();
}

void TypedWord::AddClickedSquare(int square) {
  fixed_ = shown_;
  fixed_.push_back(square);
  typed_.clear();
  shown_ = fixed_;
}

bool TypedWord::TypeLetter(char letter, const BoardLetters& letters) {
  const std::string typed =
      typed_ + static_cast<char>(UpperCase1250(static_cast<unsigned char>(letter)));
  std::optional<SquarePath> path = FirstPath(fixed_, typed, letters);
  if (!path) return false;
  typed_ = typed;
  shown_ = std::move(*path);
  return true;
}

void TypedWord::TakeBackLetter(const BoardLetters& letters) {
  if (!typed_.empty()) {
    typed_.pop_back();
  } else if (!fixed_.empty()) {
    fixed_.pop_back();
  }
  // A shorter text always lies on a beginning of the path shown before.
  shown_ = FirstPath(fixed_, typed_, letters).value_or(fixed_);
}

std::string TypedWord::Text(const BoardLetters& letters) const {
  std::string text;
  for (int square : shown_) text += letters[static_cast<std::size_t>(square)];
  return text;
}
