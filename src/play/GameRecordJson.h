// A game's record as one line of JSON, the form of the history file (JSON Lines): UTF-8 text,
// fields named as players and other programs read them. Reading is strict about what it needs
// and ignores fields it does not know, so a later version's lines still read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GameRecord.h"

namespace wirdel::play {

// The record as one JSON object, with no line end.
std::string GameRecordLine(const GameRecord& record);

// The record a line holds; nothing when it is no JSON object, lacks a field, has one of the
// wrong kind, or has a text that Windows-1250 cannot hold.
std::optional<GameRecord> ReadGameRecordLine(std::string_view line);

}  // namespace wirdel::play
