#include "app/shell/toolkit/TextRoom.h"

#include <algorithm>
#include <map>

namespace textroom {

namespace {

bool SideBySide(const Span& a, const Span& b) { return a.top < b.bottom && b.top < a.bottom; }

}  // namespace

Widening Widening::For(const std::vector<Span>& spans) {
    const size_t count = spans.size();
    Widening widening;
    std::vector<int>& right = widening.m_right;
    right.assign(count, 0);
    // A span without width takes no part: it moves with the column it starts in.
    auto takesPart = [&](size_t i) { return spans[i].right > spans[i].left; };
    std::vector<int> positions;
    for (size_t i = 0; i < count; ++i)
        if (takesPart(i)) positions.insert(positions.end(), {spans[i].left, spans[i].right});
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    std::map<int, int> column;  // what the controls starting at a position move
    // The most that an edge of a span beside span i moved that lies left of
    // x, or at x for a right edge when touching counts.
    auto pushedFrom = [&](size_t i, int x, bool touching) {
        int most = 0;
        for (size_t j = 0; j < count; ++j) {
            if (j == i || !takesPart(j) || !SideBySide(spans[i], spans[j])) continue;
            if (spans[j].left < x) most = std::max(most, column[spans[j].left]);
            if (spans[j].right < x || (touching && spans[j].right == x)) most = std::max(most, right[j]);
        }
        return most;
    };
    // From left to right, each edge is placed once everything left of it is.
    for (const int x : positions) {
        std::vector<size_t> ending;
        for (size_t i = 0; i < count; ++i) {
            if (!takesPart(i) || spans[i].right != x) continue;
            const int grown = column[spans[i].left] + std::max(0, spans[i].needed - spans[i].width);
            right[i] = std::max(grown, pushedFrom(i, x, false));
            ending.push_back(i);
        }
        // Controls beside each other that end at one position keep ending there.
        for (bool changed = true; changed;) {
            changed = false;
            for (size_t a : ending)
                for (size_t b : ending)
                    if (right[a] < right[b] && SideBySide(spans[a], spans[b])) {
                        right[a] = right[b];
                        changed = true;
                    }
        }
        // Controls starting here stay right of what ends here beside them.
        int starting = -1;
        for (size_t i = 0; i < count; ++i)
            if (takesPart(i) && spans[i].left == x) starting = std::max(starting, pushedFrom(i, x, true));
        if (starting >= 0) column[x] = starting;
    }
    widening.m_left.assign(count, 0);
    int rightmost = 0, widened = 0;  // the rightmost edge in pixels before and after
    for (size_t i = 0; i < count; ++i) {
        const auto at = column.find(spans[i].left);
        widening.m_left[i] = at == column.end() ? 0 : at->second;
        if (!takesPart(i)) right[i] = widening.m_left[i];
        rightmost = std::max(rightmost, spans[i].at + spans[i].width);
        widened = std::max(widened, spans[i].at + spans[i].width + right[i]);
    }
    widening.m_width = widened - rightmost;
    return widening;
}

bool Widening::IsNone() const {
    return std::all_of(m_right.begin(), m_right.end(), [](int moved) { return moved == 0; });
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The lines a paragraph takes when broken at blanks to fit width; a line
// holds at least one word.
int LinesOf(const std::vector<std::string>& words, int width, const std::function<int(const std::string&)>& measure) {
    int lines = 1;
    std::string line;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || measure(longer) <= width) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
    }
    return lines;
}

}  // namespace

int WrappedWidth(const std::string& text, int lines, const std::function<int(const std::string&)>& width) {
    std::vector<std::vector<std::string>> paragraphs;
    int narrowest = 0;  // the widest word
    int widest = 0;     // the widest paragraph on one line
    for (const std::string& paragraph : Split(text, '\n')) {
        paragraphs.push_back(Split(paragraph, ' '));
        widest = std::max(widest, width(paragraph));
        for (const std::string& word : paragraphs.back())
            if (!word.empty()) narrowest = std::max(narrowest, width(word));
    }
    auto fits = [&](int w) {
        int used = 0;
        for (const auto& words : paragraphs) used += LinesOf(words, w, width);
        return used <= std::max(lines, 1);
    };
    if (fits(narrowest)) return narrowest;
    if (!fits(widest)) return widest;  // more paragraphs than lines: each keeps its own line
    int low = narrowest, high = widest;  // fits(high), not fits(low)
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

namespace {

// Where the character after position at begins (UTF-8 continuation bytes
// belong to the character before them).
size_t NextCharacter(const std::string& text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// The end of the longest piece of line from start that fits width, cut
// between characters; at least one character.
size_t FittingCharacters(const std::string& line, size_t start, int width,
                         const std::function<int(const std::string&)>& measure) {
    size_t end = NextCharacter(line, start);
    for (size_t next = end; next < line.size(); end = next) {
        next = NextCharacter(line, end);
        if (measure(line.substr(start, next - start)) > width) break;
    }
    return end;
}

// One line of the text (no line feed in it), broken to fit width.
void WrapLine(const std::string& line, int width, const std::function<int(const std::string&)>& measure,
              std::string& out) {
    size_t start = 0;
    while (start < line.size() && measure(line.substr(start)) > width) {
        // The last blank before which the line still fits.
        size_t cut = std::string::npos;
        for (size_t blank = line.find(' ', start); blank != std::string::npos; blank = line.find(' ', blank + 1)) {
            if (blank == start || line[blank - 1] == ' ') continue;
            if (measure(line.substr(start, blank - start)) > width) break;
            cut = blank;
        }
        size_t next = cut;
        // The first word alone is too wide: it is cut where it fills the line.
        if (cut == std::string::npos) cut = next = FittingCharacters(line, start, width, measure);
        while (next < line.size() && line[next] == ' ') ++next;
        out += line.substr(start, cut - start);
        start = next;
        if (start < line.size()) out += '\n';
    }
    out += line.substr(start);
}

}  // namespace

std::string Wrapped(const std::string& text, int width, const std::function<int(const std::string&)>& measure) {
    std::string out;
    const std::vector<std::string> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        WrapLine(lines[i], width, measure, out);
    }
    return out;
}

}  // namespace textroom
