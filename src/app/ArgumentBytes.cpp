#include "ArgumentBytes.h"

#include "Utf8Sequence.h"

namespace wirdel::app {

namespace {

// Lone surrogates stand for the bytes 0x80-0xFF; bytes below 0x80 are always valid UTF-8.
constexpr char16_t EscapedByteBase = 0xDC00;

// A low surrogate after a high one is half of a character above U+FFFF, not a byte.
bool IsEscapedByte(const QString& text, qsizetype at) {
  const char16_t unit = text[at].unicode();
  return unit >= EscapedByteBase + 0x80 && unit <= EscapedByteBase + 0xFF &&
         (at == 0 || !text[at - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at`, by the same reading a word list's lines get, or
// 0 when the byte there begins none.
qsizetype ValidSequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
  if (*data < 0x80) return 1;
  const dict::Utf8Sequence sequence =
      dict::ReadUtf8Sequence({data, static_cast<std::size_t>(bytes.size() - at)});
  return sequence.kind == dict::Utf8Sequence::Kind::Valid ? static_cast<qsizetype>(sequence.length)
                                                          : 0;
}

}  // namespace

QStringList ArgumentsOf(int argc, const char* const* argv) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << ArgumentText(QByteArray(argv[index]));
  return arguments;
}

QString ArgumentText(const QByteArray& bytes) {
  QString text;
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = ValidSequenceLength(bytes, at);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(EscapedByteBase + static_cast<unsigned char>(bytes[at])));
      ++at;
    } else {
      text += QString::fromUtf8(bytes.constData() + at, length);
      at += length;
    }
  }
  return text;
}

QByteArray ArgumentBytes(const QString& text) {
  QByteArray bytes;
  qsizetype plainStart = 0;
  const auto flushPlain = [&](qsizetype end) {
    bytes += text.mid(plainStart, end - plainStart).toUtf8();
  };
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!IsEscapedByte(text, at)) continue;
    flushPlain(at);
    bytes += static_cast<char>(text[at].unicode() - EscapedByteBase);
    plainStart = at + 1;
  }
  flushPlain(text.size());
  return bytes;
}

}  // namespace wirdel::app
