// RFC 4180 parsing with line and column tracking.
#include "CsvReader.h"

#include <cstddef>

namespace tablelib {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 if the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  // The cast matters where char is signed: a byte such as 0xE2 would be negative there and would
  // pass the b < 0x80 test as if it were ASCII.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  std::size_t len = 0;
  // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
  // so the final test refuses it.
  unsigned int min = 0;
  unsigned int cp = 0;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    min = 0x80;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    min = 0x800;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    min = 0x10000;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return len;
}

// Walks the text once with a single cursor; line_ and column_ must move together with pos_, so
// bytes are consumed through Advance and SkipLineEnd.
class Parser {
 public:
  Parser(std::string_view text, const std::string& file, CsvDocument& out, Diagnostics& diags)
      : text_(text), file_(file), out_(out), diags_(diags) {}

  bool Run() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    // The whole text is checked before any record is built, so one bad byte near the end still
    // leaves the document without records.
    if (!CheckUtf8()) return false;
    while (!AtEnd()) {
      if (AtLineEnd()) {
        SkipLineEnd();
        continue;
      }
      if (!ReadRecord()) return false;
    }
    return true;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Past the end this yields '\0', so looking ahead needs no bounds test. A real NUL byte looks
  // the same, which is why the loops ask AtEnd instead.
  char Peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  // A '\r' without a following '\n' is not a line end and stays in the cell as content.
  bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }

  void SkipLineEnd() {
    pos_ += Peek() == '\r' ? 2 : 1;
    ++line_;
    column_ = 1;
  }

  // Moves over one byte; continuation bytes do not start a new column.
  void Advance() {
    if ((static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80) ++column_;
    ++pos_;
  }

  bool Fail(int line, int column, std::string message) {
    diags_.Error({file_, line, column}, std::move(message));
    return false;
  }

  bool CheckUtf8() {
    int line = 1;
    int column = 1;
    for (std::size_t i = pos_; i < text_.size();) {
      const std::size_t len = Utf8SequenceLength(text_, i);
      if (len == 0) return Fail(line, column, "invalid UTF-8 byte sequence");
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
      i += len;
    }
    return true;
  }

  // Appends a record only once its cells have all been read. A comma promises another cell: "a,"
  // at the end of the text gives two cells, the second empty.
  bool ReadRecord() {
    CsvRecord record;
    record.line = line_;
    while (true) {
      CsvCell cell;
      cell.line = line_;
      cell.column = column_;
      if (!(Peek() == '"' ? ReadQuoted(cell) : ReadPlain(cell))) return false;
      record.cells.push_back(std::move(cell));
      if (AtEnd()) break;
      if (AtLineEnd()) {
        SkipLineEnd();
        break;
      }
      // Both readers succeed only at the end, at a line end or at a comma, and the first two are
      // handled above.
      Advance();  // the comma
    }
    out_.records.push_back(std::move(record));
    return true;
  }

  bool ReadPlain(CsvCell& cell) {
    while (!AtEnd() && !AtLineEnd() && Peek() != ',') {
      if (Peek() == '"') {
        return Fail(line_, column_,
                    "quote inside an unquoted field; quote the whole field and double the quote");
      }
      cell.text.push_back(Peek());
      Advance();
    }
    return true;
  }

  bool ReadQuoted(CsvCell& cell) {
    Advance();  // opening quote
    while (true) {
      if (AtEnd()) return Fail(cell.line, cell.column, "quoted field is not closed");
      if (Peek() == '"') {
        // The pair must be tested before the closing quote, or "a""b" would end after a.
        if (Peek(1) == '"') {
          cell.text.push_back('"');
          Advance();
          Advance();
          continue;
        }
        Advance();  // closing quote
        break;
      }
      if (AtLineEnd()) {
        cell.text.push_back('\n');
        SkipLineEnd();
        continue;
      }
      cell.text.push_back(Peek());
      Advance();
    }
    if (!AtEnd() && !AtLineEnd() && Peek() != ',') {
      return Fail(line_, column_, "unexpected text after the closing quote of a field");
    }
    return true;
  }

  std::string_view text_;
  const std::string& file_;
  CsvDocument& out_;
  Diagnostics& diags_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace

bool ReadCsv(std::string_view text, const std::string& file, CsvDocument& out, Diagnostics& diags) {
  out.file = file;
  // Clearing lets a caller reuse a document without mixing in rows of an earlier parse.
  out.records.clear();
  return Parser(text, file, out, diags).Run();
}

}  // namespace tablelib
