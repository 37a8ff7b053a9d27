// Proper names in a word list ("Bez nazw własnych"). A spell-checker's list, such as the system's
// Polish one, holds names (Kraków, Bowie) beside its words; a word-game list holds none and is all
// of one case. So a list whose entries are mostly lower case is taken for the first kind and its
// entries that begin with an upper-case letter are left out, while a list that is not (all
// capitals, or as many of each) is stored whole. The majority is known only at the end of the
// one pass a load makes: the capitalised entries are set apart as they come, then dropped or
// taken in.
#pragma once

#include <cstddef>
#include <string_view>

#include "WordList.h"

namespace wirdel::dict {

enum class ProperNames {
  Kept,     // every entry is stored, as a list always loaded
  LeftOut,  // from a list whose entries are mostly lower case
};

// How a window or the command line loads a list, with "Bez nazw własnych" on or off: the current
// folder's own list, found by "Słownik", always whole, as it always loaded.
inline ProperNames ProperNamesFor(bool foldersOwnList, bool leaveOutProperNames) {
  return leaveOutProperNames && !foldersOwnList ? ProperNames::LeftOut : ProperNames::Kept;
}

// Sorts the words a load stores by the case of their first letter, counting them; entries that
// begin with no letter of either case count as neither and are always stored.
class ProperNameSieve {
 public:
  explicit ProperNameSieve(ProperNames rule) : rule_(rule) {}

  // The list the word, as the loader decoded it, goes to: `into`, or the words set apart.
  WordList& ListFor(std::string_view word, WordList& into) {
    const LetterCase first =
        word.empty() ? LetterCase::NotALetter : LetterCase1250(static_cast<unsigned char>(word[0]));
    if (first == LetterCase::Lower) ++lowerCase_;
    return first == LetterCase::Upper && rule_ == ProperNames::LeftOut ? capitalised_ : into;
  }

  // Leaves the capitalised words out when the lower-case ones were more, and else adds them to
  // `into`; false when it cannot hold them.
  bool Finish(WordList& into);

 private:
  ProperNames rule_;
  std::size_t lowerCase_ = 0;
  WordList capitalised_;
};

}  // namespace wirdel::dict
