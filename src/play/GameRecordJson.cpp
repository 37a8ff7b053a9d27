/*
 * Writes a finished game's record as a line of JSON text and reads such a line back. Writing turns
 * the board's letters and the words from Windows-1250 into UTF-8. Reading passes the fields
 * through small helpers that answer nothing for a missing or wrong value, and one such answer for
 * a required field rejects the whole line. The options come last and are laid over a record that
 * already holds their defaults.
 */
#include "GameRecordJson.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "Utf8Text.h"

namespace wirdel::play {

namespace {

// Ordered, so a line lists its fields in the order a reader expects them.
using Json = nlohmann::ordered_json;

// An absent dictionary becomes an explicit null, so the key is still written; ReadGameRecordLine
// rejects a line without it.
Json DictionaryJson(const std::optional<RecordedDictionary>& dictionary) {
  if (!dictionary) return nullptr;
  // Each inner pair starts with a string, which makes the library build an object here and not an
  // array of arrays.
  return {{"file", dictionary->file}, {"words", dictionary->words}};
}

// A whole number that fits `Whole`, or nothing. JSON has one kind of number: a non-negative
// whole one is stored unsigned, a negative one signed.
template <typename Whole>
std::optional<Whole> WholeOf(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto whole = value.get<std::uint64_t>();
    // Compared as unsigned 64-bit before narrowing, so nothing wraps: for int, 2147483647 passes
    // and 2147483648 gives nothing.
    if (whole > static_cast<std::uint64_t>(std::numeric_limits<Whole>::max())) return std::nullopt;
    return static_cast<Whole>(whole);
  }
  // A number written with a fraction, even 3.0, is stored as floating point and is refused here.
  if (!value.is_number_integer()) return std::nullopt;
  const auto whole = value.get<std::int64_t>();
  if (whole < static_cast<std::int64_t>(std::numeric_limits<Whole>::min()) ||
      whole > static_cast<std::int64_t>(std::numeric_limits<Whole>::max()))
    return std::nullopt;
  return static_cast<Whole>(whole);
}

// A missing field and one of the wrong kind give the same answer. A caller that must tell them
// apart asks contains first, as WithOptions does.
template <typename Whole>
std::optional<Whole> WholeField(const Json& object, const char* name) {
  const auto field = object.find(name);
  return field == object.end() ? std::nullopt : WholeOf<Whole>(*field);
}

std::optional<std::string> TextField(const Json& object, const char* name) {
  const auto field = object.find(name);
  if (field == object.end() || !field->is_string()) return std::nullopt;
  return field->get<std::string>();
}

std::optional<bool> TruthField(const Json& object, const char* name) {
  const auto field = object.find(name);
  if (field == object.end() || !field->is_boolean()) return std::nullopt;
  return field->get<bool>();
}

// Reads the list of [word, points] pairs, all or nothing: ["kot", 4] is taken, while ["kot"],
// ["kot", -1] or a word Windows-1250 cannot hold rejects the whole list. An empty array is a
// valid, empty list.
std::optional<std::vector<RecordedWord>> WordsOf(const Json& words) {
  if (!words.is_array()) return std::nullopt;
  std::vector<RecordedWord> read;
  for (const Json& pair : words) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return std::nullopt;
    const std::optional<std::string> word = dict::Utf8ToCp1250(pair[0].get<std::string>());
    const std::optional<int> points = WholeOf<int>(pair[1]);
    if (!word || !points || *points < 0) return std::nullopt;
    read.push_back({*word, *points});
  }
  return read;
}

// A field that may be null: nothing inside when null, nothing at all when neither null nor read.
template <typename Value, typename Read>
std::optional<std::optional<Value>> NullableField(const Json& object, const char* name, Read read) {
  const auto field = object.find(name);
  if (field == object.end()) return std::nullopt;
  // The outer optional is filled and the inner one empty, meaning "read, and it was null".
  // Returning std::nullopt here would report a failure instead.
  if (field->is_null()) return std::optional<Value>();
  const std::optional<Value> value = read(*field);
  if (!value) return std::nullopt;
  // Wrapped into the outer optional, so the caller sees a successful read with a value inside.
  return value;
}

// The file name stays UTF-8 as the record keeps it, so unlike the words it is not converted.
std::optional<RecordedDictionary> DictionaryOf(const Json& dictionary) {
  if (!dictionary.is_object()) return std::nullopt;
  const auto file = TextField(dictionary, "file");
  const auto words = WholeField<std::int64_t>(dictionary, "words");
  if (!file || !words) return std::nullopt;
  return RecordedDictionary{*file, *words};
}

// The options of a line that has them; nothing when one of them is of the wrong kind.
std::optional<GameRecord> WithOptions(const Json& object, GameRecord record) {
  // Testing for the key first separates a line without the option, which keeps the record's
  // default, from one whose value is wrong, which is rejected.
  if (object.contains("shortest")) {
    const auto shortest = WholeField<int>(object, "shortest");
    if (!shortest) return std::nullopt;
    record.shortest = *shortest;
  }
  if (object.contains("time_limit")) {
    // Three cases meet here: no key keeps 300 seconds, null means no limit, and a number such as
    // 180 replaces the default.
    const auto limit = NullableField<int>(object, "time_limit", &WholeOf<int>);
    if (!limit) return std::nullopt;
    record.timeLimit = *limit;
  }
  if (object.contains("proper_names")) {
    const auto kept = TruthField(object, "proper_names");
    if (!kept) return std::nullopt;
    record.properNames = *kept;
  }
  return record;
}

}  // namespace

std::string GameRecordLine(const GameRecord& record) {
  // Starts as an array, so a game without words is written as [] and not as null, which WordsOf
  // would refuse.
  Json words = Json::array();
  for (const RecordedWord& word : record.words)
    words.push_back({dict::Cp1250ToUtf8(word.word), word.points});
  // Keys and value forms must match what ReadGameRecordLine and WithOptions look up; a key renamed
  // here alone makes new lines unreadable or silently drops an option to its default.
  const Json line = {
      {"played", record.played},
      {"number", record.number},
      {"daily", record.daily},
      {"letters", dict::Cp1250ToUtf8(record.letters)},
      {"max_length", record.maxLength},
      {"seconds", record.seconds},
      {"words", words},
      {"total", record.total},
      {"possible", record.possible ? Json(*record.possible) : Json(nullptr)},
      {"dictionary", DictionaryJson(record.dictionary)},
      {"shortest", record.shortest},
      {"time_limit", record.timeLimit ? Json(*record.timeLimit) : Json(nullptr)},
      {"proper_names", record.properNames},
  };
  // A file name in a legacy encoding is no UTF-8: its stray bytes become U+FFFD rather than
  // costing the game its record.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameRecord> ReadGameRecordLine(std::string_view line) {
  // With exceptions turned off, broken text yields a discarded value, which is no object and so
  // ends at the next check.
  const Json object = Json::parse(line, nullptr, false);
  if (!object.is_object()) return std::nullopt;
  const auto played = TextField(object, "played");
  const auto number = WholeField<game::BoardNumber>(object, "number");
  const auto daily = TruthField(object, "daily");
  const auto letters = TextField(object, "letters");
  const auto cp1250Letters = letters ? dict::Utf8ToCp1250(*letters) : std::nullopt;
  const auto maxLength = WholeField<int>(object, "max_length");
  const auto seconds = WholeField<int>(object, "seconds");
  // Indexing a const object by a key it lacks is undefined behaviour, so contains has to be asked
  // first.
  const auto words = object.contains("words") ? WordsOf(object["words"]) : std::nullopt;
  const auto total = WholeField<int>(object, "total");
  const auto possible = NullableField<int>(object, "possible", &WholeOf<int>);
  const auto dictionary = NullableField<RecordedDictionary>(object, "dictionary", &DictionaryOf);
  // For possible and dictionary this tests only the outer optional: a null passes, a missing key
  // does not.
  if (!played || !number || !daily || !cp1250Letters || !maxLength || !seconds || !words ||
      !total || !possible || !dictionary)
    return std::nullopt;
  // Filled by position, so the order must follow GameRecord's members up to dictionary. The three
  // options after it keep their defaults until WithOptions sets them.
  GameRecord record{*played,  *number, *daily, *cp1250Letters, *maxLength,
                    *seconds, *words,  *total, *possible,      *dictionary};
  return WithOptions(object, record);
}

}  // namespace wirdel::play
