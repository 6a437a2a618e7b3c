#include "runtime/package/svg_check.h"

#include <vector>

namespace runtime {

namespace {

// Reads the tags of an XML text, checking that each one closed closes the last one opened.
class TagScanner {
public:
    explicit TagScanner(std::string_view text) : text_(text) {}

    std::string problem() {
        while (at_ < text_.size()) {
            // Tags mostly follow one another straight away.
            const std::size_t open = text_[at_] == '<' ? at_ : text_.find('<', at_);
            if (open == std::string_view::npos) break;
            at_ = open;
            const std::string fault = readMarkup();
            if (!fault.empty()) return fault;
        }
        if (!sawRoot_) return "it holds no svg element";
        if (!open_.empty()) return "it ends before <" + std::string(open_.back()) + "> is closed";
        return {};
    }

private:
    std::string skipTo(std::string_view end, std::string_view what) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos) return "it ends inside " + std::string(what);
        at_ = found + end.size();
        return {};
    }

    std::string readMarkup() {
        const std::string_view rest = text_.substr(at_);
        if (rest.starts_with("<?")) return skipTo("?>", "a processing instruction");
        if (rest.starts_with("<!--")) return skipTo("-->", "a comment");
        if (rest.starts_with("<![CDATA[")) return skipTo("]]>", "a CDATA section");
        if (rest.starts_with("<!")) return skipTo(">", "a declaration");
        return readTag();
    }

    std::string readTag() {
        const bool closing = text_.substr(at_).starts_with("</");
        std::size_t end = at_ + (closing ? 2 : 1);
        const std::size_t nameStart = end;
        while (end < text_.size() && !isNameEnd(text_[end])) ++end;
        const std::string_view name = text_.substr(nameStart, end - nameStart);
        if (name.empty()) return "a tag without a name";
        end = tagEnd(end);
        if (end >= text_.size()) return "it ends inside the tag <" + std::string(name) + ">";
        const std::string_view tag = text_.substr(at_, end + 1 - at_);
        at_ = end + 1;
        if (closing) return close(name);
        return open(name, tag, tag.size() >= 2 && tag[tag.size() - 2] == '/');
    }

    // The '>' that ends the tag whose attributes start at `from`, passing over any in quoted
    // values; npos when the text ends first.
    std::size_t tagEnd(std::size_t from) const {
        // Most tags quote only with '"' and hold no '>' in a value: their first '>' ends them.
        const std::size_t first = text_.find('>', from);
        if (first == std::string_view::npos) return first;
        if (valuesClosedInDoubleQuotes(text_.substr(from, first - from))) return first;
        for (;;) {
            std::size_t found = from;
            while (found < text_.size() && text_[found] != '>' && text_[found] != '"' &&
                   text_[found] != '\'')
                ++found;
            if (found >= text_.size()) return std::string_view::npos;
            if (text_[found] == '>') return found;
            const std::size_t closed = text_.find(text_[found], found + 1);
            if (closed == std::string_view::npos) return closed;
            from = closed + 1;
        }
    }

    // Whether `attributes` quote with '"' alone and close every quote they open. One pass
    // without a branch per character, in bytes rather than a count and a bool, which both
    // compilers make into vector steps.
    static bool valuesClosedInDoubleQuotes(std::string_view attributes) {
        unsigned char oddQuotes = 0;
        unsigned char apostrophe = 0;
        for (const char c : attributes) {
            oddQuotes ^= static_cast<unsigned char>(c == '"');
            apostrophe |= static_cast<unsigned char>(c == '\'');
        }
        return oddQuotes == 0 && apostrophe == 0;
    }

    static bool isNameEnd(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>' || c == '/';
    }

    std::string open(std::string_view name, std::string_view tag, bool selfClosing) {
        if (!sawRoot_) {
            if (name != "svg") return "its first element is <" + std::string(name) + ">, not <svg>";
            sawRoot_ = true;
            const bool sized = tag.find("viewBox") != std::string_view::npos ||
                               (tag.find("width") != std::string_view::npos &&
                                tag.find("height") != std::string_view::npos);
            if (!sized) return "the svg element has neither a viewBox nor a width and height";
        } else if (open_.empty()) {
            return "<" + std::string(name) + "> follows the closed svg element";
        }
        if (!selfClosing) open_.push_back(name);
        return {};
    }

    std::string close(std::string_view name) {
        if (open_.empty()) return "</" + std::string(name) + "> closes nothing";
        if (open_.back() != name)
            return "</" + std::string(name) + "> closes <" + std::string(open_.back()) + ">";
        open_.pop_back();
        return {};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::string_view> open_;  // the names of the open elements, in the text
    bool sawRoot_ = false;
};

}  // namespace

std::string svgProblem(std::string_view text) {
    return TagScanner(text).problem();
}

}  // namespace runtime
