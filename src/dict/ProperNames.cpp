/*
 * Drops or merges the set-apart words after the last entry.
 */
#include "ProperNames.h"

namespace wirdel::dict {

bool ProperNameSieve::Finish(WordList& into) {
  // A tie, say 5 against 5, keeps the capitalised words.
  if (lowerCase_ > capitalised_.Count()) {
    capitalised_.Clear();
    return true;
  }
  return into.TakeOver(capitalised_);
}

}  // namespace wirdel::dict
