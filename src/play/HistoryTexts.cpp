/*
 * Joins stored game fields with fixed Polish words into Windows-1250 strings. BestLines gets
 * indices from FiguresOf and passes the games they name to BestLine, which adds the points,
 * BoardText and PlayedText.
 */
#include "HistoryTexts.h"

#include "HistoryFigures.h"

namespace wirdel::play {

namespace {

constexpr char Dash[] = "\x96";  // an en dash in Windows-1250

std::string BestLine(const std::string& what, const GameRecord& game) {
  return what + ": " + std::to_string(game.total) + " pkt, plansza " + BoardText(game) + ", " +
         PlayedText(game.played);
}

}  // namespace

std::string PlayedText(const std::string& played) {
  std::string text = played.substr(0, 16);
  // Index 10 is the separator after a ten-character date; the size test keeps a shorter or empty
  // text from being indexed past its end.
  if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
  return text;
}

std::string BoardText(const GameRecord& game) {
  const std::string number = std::to_string(game.number);
  return game.daily ? number + " (gra dnia)" : number;
}

std::string ShareCell(const GameRecord& game) {
  const auto share = ShareOfPossible(game);
  return share ? ShareText(*share) : Dash;
}

std::string WordLine(const RecordedWord& word) {
  return word.word + ' ' + Dash + ' ' + std::to_string(word.points);
}

std::vector<std::string> BestLines(const std::vector<GameRecord>& games) {
  const HistoryFigures figures = FiguresOf(games);
  // Must come before bestOverall is dereferenced below. The literal is split after \xBF because
  // the following "a" would be read as another hex digit of the escape.
  if (!figures.bestOverall)
    return {
        "Nie zapisano jeszcze \xBF"
        "adnej gry."};
  std::vector<std::string> lines{BestLine("Najlepszy wynik", games[*figures.bestOverall])};
  for (const auto& [length, index] : figures.bestPerLength)
    lines.push_back(
        BestLine("Najlepszy przy d\xB3ugo\x9C"
                 "ci " +
                     std::to_string(length),
                 games[index]));
  for (const auto& [number, index] : figures.bestPerBoard)
    lines.push_back(BestLine("Najlepszy na planszy " + std::to_string(number), games[index]));
  return lines;
}

}  // namespace wirdel::play
