// RichText: tag scanning, pairing, runs, and tag-aware truncation.
#include "engine/ui/RichText.h"

#include <cctype>

#include "engine/ui/ColorUtility.h"

namespace wm {

namespace {

// Splits text into literals and colour tags, pairs the tags, and builds runs or plain strings from
// the result. Tokenize cuts the text, Pair matches the tags, and Shown decides which tokens count
// as text, so parsing, stripping, counting and truncating agree on what is visible. Tokens are
// views into the caller's text, which must stay alive while they are used; runs and returned
// strings hold copies.
enum class Kind { Literal, Open, Close };

struct Token {
    Kind kind;
    std::string_view source;
    glm::vec4 color{1.0f};
    bool paired = false;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case. The cast is needed
    // because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Length of an opening colour tag at the start of `text`, 0 if there is none.
std::size_t OpenTagLength(std::string_view text, glm::vec4& color) {
    constexpr std::string_view head = "<color=";
    if (!StartsWithNoCase(text, head)) return 0;
    std::size_t close = text.find('>', head.size());
    if (close == std::string_view::npos) return 0;
    return ColorUtility::TryParseHtmlString(text.substr(head.size(), close - head.size()), color) ? close + 1 : 0;
}

std::size_t CloseTagLength(std::string_view text) {
    constexpr std::string_view tag = "</color>";
    return StartsWithNoCase(text, tag) ? tag.size() : 0;
}

void PushLiteral(std::vector<Token>& tokens, std::string_view text, std::size_t from, std::size_t to) {
    if (to > from) tokens.push_back({Kind::Literal, text.substr(from, to - from)});
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        glm::vec4 color;
        std::string_view rest = text.substr(i);
        std::size_t open = OpenTagLength(rest, color);
        std::size_t close = open ? 0 : CloseTagLength(rest);
        // A bracket that starts no valid tag stays part of the surrounding literal.
        if (!open && !close) continue;
        PushLiteral(tokens, text, literalFrom, i);
        std::size_t length = open ? open : close;
        tokens.push_back({open ? Kind::Open : Kind::Close, rest.substr(0, length), color});
        // Stops on the tag's last character, since the loop's own increment steps past it.
        i += length - 1;
        literalFrom = i + 1;
    }
    PushLiteral(tokens, text, literalFrom, text.size());
    return tokens;
}

// Marks the tags that pair up; the rest will be shown as text.
void Pair(std::vector<Token>& tokens) {
    // A stack of open tags still waiting, so each closing tag takes the nearest one. Those left at
    // the end, and closing tags that find it empty, stay unpaired.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) open.push_back(i);
        if (tokens[i].kind != Kind::Close || open.empty()) continue;
        tokens[i].paired = tokens[open.back()].paired = true;
        open.pop_back();
    }
}

std::vector<Token> Scan(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    Pair(tokens);
    return tokens;
}

bool Shown(const Token& t) { return t.kind == Kind::Literal || !t.paired; }

// UTF-8 bytes after the first of a code point have the top bits 10, so counting the other bytes
// counts code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePoints(std::string_view s) {
    int n = 0;
    for (char c : s) n += !IsContinuation(c);
    return n;
}

// Byte length of the first `count` code points of `s`.
std::size_t PrefixBytes(std::string_view s, int count) {
    std::size_t i = 0;
    for (int seen = 0; i < s.size(); ++i) {
        // Breaks at the first byte of the code point after the last one wanted, so a multi-byte
        // character is never split.
        if (!IsContinuation(s[i]) && seen++ == count) break;
    }
    return i;
}

void Append(std::vector<TextRun>& runs, std::string_view text, const std::vector<glm::vec4>& colors) {
    bool tagged = !colors.empty();
    glm::vec4 color = tagged ? colors.back() : glm::vec4(1.0f);
    // The tagged flag is compared too, because untagged runs carry white as a filler and must not
    // merge with text tagged white.
    if (!runs.empty() && runs.back().tagged == tagged && runs.back().color == color) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), color, tagged});
}

}  // namespace

void RichText::Parse(std::string_view text, std::vector<TextRun>& runs) {
    runs.clear();
    std::vector<glm::vec4> colors;
    // Pairs nest properly, so a paired closing tag finds its own opening colour on top of the
    // stack.
    for (const Token& t : Scan(text)) {
        if (Shown(t))
            Append(runs, t.source, colors);
        else if (t.kind == Kind::Open)
            colors.push_back(t.color);
        else
            colors.pop_back();
    }
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const Token& t : Scan(text))
        if (Shown(t)) out.append(t.source);
    return out;
}

int RichText::VisibleLength(std::string_view text) {
    int n = 0;
    for (const Token& t : Scan(text))
        if (Shown(t)) n += CodePoints(t.source);
    return n;
}

std::string RichText::Truncate(std::string_view text, int count) {
    std::string out;
    int open = 0;
    for (const Token& t : Scan(text)) {
        if (!Shown(t)) {
            // Only reached with a count of zero or less from the start, because the literal branch
            // leaves the loop once the count is used up.
            if (count <= 0) break;
            out.append(t.source);
            open += t.kind == Kind::Open ? 1 : -1;
            continue;
        }
        int n = CodePoints(t.source);
        out.append(t.source.substr(0, PrefixBytes(t.source, count)));
        // May go below zero: for abc inside one colour pair and a count of 2, ab is copied, the
        // count becomes -1 and the loop below adds the closing tag.
        count -= n;
        if (count <= 0) break;
    }
    for (; open > 0; --open) out.append("</color>");
    return out;
}

}  // namespace wm
