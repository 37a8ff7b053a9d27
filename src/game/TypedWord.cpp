#include "TypedWord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "BoardSize.h"
#include "CodePage1250.h"
#include "SquareSet.h"

namespace wirdel::game {

namespace {

// The first path in square order that grows `fixed` by squares spelling
// `text`. A plain walk would try exponentially many paths on a board of
// repeated letters (a board of A's, say) before refusing a letter, so it
// drops every beginning whose reachable free squares cannot hold the rest of
// the text, and remembers the ends it has found to lead nowhere.
class FirstPathSearch {
 public:
  FirstPathSearch(const std::string& text, const BoardLetters& letters) : text_(text) {
    for (int square = 0; square < SquareCount; ++square) {
      const std::string& letter = letters[static_cast<std::size_t>(square)];
      squareLetters_[static_cast<std::size_t>(square)] =
          letter.size() == 1 ? static_cast<unsigned char>(letter[0]) : NoLetter;
    }
  }

  std::optional<SquarePath> From(const SquarePath& fixed) {
    SquarePath path = fixed;
    SquareSet used = 0;
    for (int square : fixed) used |= SquareBit(square);
    if (!Extend(path, used, 0)) return std::nullopt;
    return path;
  }

 private:
  static constexpr int NoLetter = -1;

  bool Extend(SquarePath& path, SquareSet used, std::size_t next) {
    if (next == text_.size()) return true;
    const int last = path.empty() ? -1 : path.back();
    const std::uint64_t state = used | static_cast<std::uint64_t>(last + 1) << SquareCount;
    if (deadEnds_.count(state) || !RestFits(last, used, next)) return false;
    const int letter = static_cast<unsigned char>(text_[next]);
    for (int square = 0; square < SquareCount; ++square) {
      if (squareLetters_[static_cast<std::size_t>(square)] != letter || (used & SquareBit(square)))
        continue;
      if (last != -1 && !SquaresTouch(last, square)) continue;
      path.push_back(square);
      if (Extend(path, used | SquareBit(square), next + 1)) return true;
      path.pop_back();
    }
    deadEnds_.insert(state);
    return false;
  }

  // Whether the free squares reachable from `last` hold every letter still to
  // come, counted with repeats; from no square, every free square is reachable.
  bool RestFits(int last, SquareSet used, std::size_t next) const {
    SquareSet reachable = 0;
    for (int square = 0; square < SquareCount; ++square) {
      if (!(used & SquareBit(square)) && (last == -1 || SquaresTouch(last, square)))
        reachable |= SquareBit(square);
    }
    for (SquareSet grown = 0; grown != reachable;) {
      grown = reachable;
      for (int square = 0; square < SquareCount; ++square) {
        if (!(grown & SquareBit(square))) continue;
        for (int other = 0; other < SquareCount; ++other) {
          if (!(used & SquareBit(other)) && SquaresTouch(square, other))
            reachable |= SquareBit(other);
        }
      }
    }
    std::array<int, 256> available{};
    for (int square = 0; square < SquareCount; ++square) {
      const int letter = squareLetters_[static_cast<std::size_t>(square)];
      if ((reachable & SquareBit(square)) && letter != NoLetter) ++available[letter];
    }
    for (std::size_t i = next; i < text_.size(); ++i) {
      if (--available[static_cast<unsigned char>(text_[i])] < 0) return false;
    }
    return true;
  }

  const std::string& text_;
  std::array<int, SquareCount> squareLetters_{};
  std::unordered_set<std::uint64_t> deadEnds_;
};

std::optional<SquarePath> FirstPath(const SquarePath& fixed, const std::string& typed,
                                    const BoardLetters& letters) {
  return FirstPathSearch(typed, letters).From(fixed);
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
      typed_ + static_cast<char>(dict::UpperCase1250(static_cast<unsigned char>(letter)));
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

}  // namespace wirdel::game
