// The address of a word's entry in an online dictionary: the word in lower case, UTF-8 and
// percent-encoded, put where the pattern has "%1". Only an http or https address with a host is
// given: the pattern comes from the registry, and whatever is opened goes to the shell.
#pragma once

#include <optional>
#include <string>

namespace wirdel::win32 {

// `word` is the table's Windows-1250 text. None when the pattern has no "%1".
std::optional<std::wstring> WordLookupAddress(const std::wstring& pattern, const std::string& word);

}  // namespace wirdel::win32
