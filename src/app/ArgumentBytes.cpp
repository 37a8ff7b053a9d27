#include "ArgumentBytes.h"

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

// The length of the valid UTF-8 sequence at `at` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when the byte there begins none.
qsizetype ValidSequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&bytes](qsizetype index) {
    return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0u;
  };
  const unsigned lead = byte(at);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  // The range the second byte may take; the later ones are always 0x80-0xBF.
  unsigned low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (qsizetype next = 1; next < length; ++next) {
    const unsigned continuation = byte(at + next);
    if (continuation < low || continuation > high) return 0;
    low = 0x80;
    high = 0xBF;
  }
  return length;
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
