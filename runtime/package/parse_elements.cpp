/*
 * Turns the JSON of elements into Element values, with their looks, text fields, clips of frames
 * and nested children, and fails at the node at fault. A look is first read as a LookPatch of just
 * the fields it writes; the patch of the look it names is laid under it, and the result is applied
 * to a full base look. parseElements and parseElement call each other to go down the tree, handing
 * on the same LookStyles table. The depth passed along with each look stops looks that name each
 * other in a circle.
 */
#include "runtime/package/parse_elements.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "runtime/package/package_limits.h"

namespace runtime {

namespace {

platform::Color parseColor(const JsonNode& node) {
    const std::string text = node.string();
    // The size test comes first because begin() + 1 would lie outside an empty text; "#" alone
    // also counts as having no digits.
    const bool hexDigits =
        text.size() > 1 && std::all_of(text.begin() + 1, text.end(),
                                       [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (text.empty() || text.front() != '#' || !hexDigits ||
        (text.size() != 7 && text.size() != 9)) {
        node.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    // The digits are checked by now, so stoul has nothing to throw for: "#FF800080" gives value
    // 0xFF8000 and alpha 0x80, which is 128, while "#FF8000" gets alpha 255.
    const auto value = static_cast<std::uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
    const auto alpha = text.size() == 9 ? std::stoul(text.substr(7, 2), nullptr, 16) : 255UL;
    return platform::Color::rgb(value, static_cast<std::uint8_t>(alpha));
}

platform::Rect parseBox(const JsonNode& node) {
    const std::vector<JsonNode> parts = node.elements();
    if (parts.size() != 4) node.fail("expected a box [x, y, width, height]");
    const platform::Rect box{parts[0].number(), parts[1].number(), parts[2].number(),
                             parts[3].number()};
    if (box.width < 0 || box.height < 0) node.fail("a box cannot have a negative size");
    return box;
}

platform::Shape parseShape(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "none") return platform::Shape::None;
    if (name == "rectangle") return platform::Shape::Rectangle;
    if (name == "rounded") return platform::Shape::RoundedRectangle;
    if (name == "ellipse") return platform::Shape::Ellipse;
    node.fail("unknown shape \"" + name + "\" (none, rectangle, rounded, ellipse)");
}

platform::TextAlign parseAlign(const JsonNode& node) {
    const std::string name = node.string();
    if (name == "left") return platform::TextAlign::Left;
    if (name == "centre") return platform::TextAlign::Centre;
    if (name == "right") return platform::TextAlign::Right;
    node.fail("unknown alignment \"" + name + "\" (left, centre, right)");
}

double parseNonNegative(const JsonNode& node) {
    const double value = node.number();
    if (value < 0) node.fail("cannot be negative");
    return value;
}

// A font this size or larger would be a glyph cache of its own, not a text.
double parseTextSize(const JsonNode& node) {
    const double size = parseNonNegative(node);
    if (size > PackageLimits::kTextSize) {
        // The cast to int keeps decimals out of the message: 400 and not 400.000000. A size of
        // exactly 400 passes.
        node.fail("a text size above " +
                  std::to_string(static_cast<int>(PackageLimits::kTextSize)) + " pixels");
    }
    return size;
}

std::string parseName(const JsonNode& node) {
    const std::string name = node.string();
    if (name.empty()) node.fail("a name cannot be empty");
    if (name.find('.') != std::string::npos) node.fail("a name cannot contain '.'");
    return name;
}

// The names given so far in a list of siblings; most lists are short, so they are compared one
// by one until a list grows long.
class SiblingNames {
public:
    // False for a name given before.
    bool add(std::string_view name) {
        // The first 32 names are compared one by one. The next call finds few_ full and copies it
        // into many_, and from then on only the set is asked; few_ keeps its 32 entries but is not
        // read again.
        if (!many_.empty() || few_.size() == kFew) {
            if (many_.empty()) many_.insert(few_.begin(), few_.end());
            return many_.insert(name).second;
        }
        const auto same = [name](std::string_view other) { return sameKey(other, name); };
        if (std::any_of(few_.begin(), few_.end(), same)) return false;
        few_.push_back(name);
        return true;
    }

private:
    static constexpr std::size_t kFew = 32;
    std::vector<std::string_view> few_;
    std::set<std::string_view> many_;
};

// Looks may name each other; a chain this deep is a cycle.
constexpr int kMaxStyleDepth = 16;

// A frame entry is a look that may stand for a run of equal frames ("run": n).
int runOf(const JsonNode& frame) {
    // {"run": 3} stands for three equal frames, and an entry without the field is one frame. Zero
    // and negative runs fail, so an entry cannot vanish from the clip.
    const auto run = frame.optionalField("run");
    if (!run) return 1;
    if (run->integer() < 1) run->fail("a run holds at least one frame");
    return run->integer();
}

// parseLookPatch skips "run" in silence, so a look that is not a frame entry has to be checked
// here or its run would be dropped without a message.
void refuseRun(const JsonNode& look) {
    if (look.has("run")) look.field("run").fail("only a frame entry stands for a run of frames");
}

// A picture is drawn in its box, so an element's look that names one and no shape is a
// rectangle; its frames change only the fields they name.
platform::Look withPictureShape(LookPatch patch) {
    // Asks whether a shape was written, not which one: "none" counts as written and stays. The
    // patch already includes the fields of a named look, so a shape from there is kept too, and an
    // empty "svg" names no picture.
    if (!patch.shape && patch.svg && !patch.svg->empty()) patch.shape = platform::Shape::Rectangle;
    return patch.appliedTo(platform::Look{});
}

void refuseEndlessClip(const JsonNode& node, std::size_t frames) {
    if (frames > static_cast<std::size_t>(kMaxClipFrames))
        node.fail("a clip has at most " + std::to_string(kMaxClipFrames) + " frames");
}

// "captions" or "svgs": one frame per entry, each the element's look with that entry.
std::vector<platform::Look> facesOf(const JsonNode& faces, const platform::Look& base,
                                    std::string platform::Look::*field) {
    std::vector<platform::Look> looks;
    for (const std::string& face : faces.strings()) {
        // Each frame starts from the whole base, then the one member `field` points to is
        // overwritten: captions ["1", "2", "3"] give three frames that differ in caption alone.
        looks.push_back(base);
        looks.back().*field = face;
    }
    if (looks.empty()) faces.fail("a clip needs at least one frame");
    refuseEndlessClip(faces, looks.size());
    return looks;
}

std::vector<platform::Look> parseLooks(const JsonNode& node, const LookStyles& styles) {
    const auto look = node.optionalField("look");
    if (look) refuseRun(*look);
    const platform::Look base =
        look ? withPictureShape(parseLookPatch(*look, styles, 0)) : platform::Look{};
    const auto captions = node.optionalField("captions");
    const auto svgs = node.optionalField("svgs");
    const int frameForms =
        int{captions.has_value()} + int{svgs.has_value()} + int{node.has("frames")};
    // With two forms given, at least one of them is "captions" or "svgs", so when captions is
    // empty svgs holds a value and can be dereferenced.
    if (frameForms > 1) {
        (captions ? *captions : *svgs).fail("give one of \"frames\", \"captions\" and \"svgs\"");
    }
    if (captions) return facesOf(*captions, base, &platform::Look::caption);
    if (svgs) return facesOf(*svgs, base, &platform::Look::svg);
    const auto frames = node.optionalField("frames");
    // A look alone makes a clip of one frame; with neither a look nor frames the list stays empty.
    if (!frames) return look ? std::vector<platform::Look>{base} : std::vector<platform::Look>{};
    std::vector<platform::Look> looks;
    for (const JsonNode& frame : frames->elements()) {
        const int run = runOf(frame);
        // Compares the run with the room left instead of adding it to the count, since a huge run
        // could overflow an int. With 9,990 frames so far a run of 10 fits and 11 fails, before
        // memory is taken for them.
        if (run > kMaxClipFrames - static_cast<int>(looks.size()))
            frame.fail("a clip has at most " + std::to_string(kMaxClipFrames) + " frames");
        // The entry is parsed once and copied `run` times. It changes the element's base look, not
        // the frame before it.
        looks.insert(looks.end(), static_cast<std::size_t>(run), parseLook(frame, base, styles));
    }
    if (looks.empty()) frames->fail("a clip needs at least one frame");
    return looks;
}

}  // namespace

LookStyles::LookStyles(const JsonNode& table) {
    table.expectObject();
    for (const JsonMember& look : table.json().members()) {
        looks_.emplace(std::string(look.key), table.member(look.key, look.value));
    }
}

const JsonNode& LookStyles::entry(const JsonNode& name, int depth) const {
    const std::string key = name.string();
    const auto found = looks_.find(key);
    if (found == looks_.end()) name.fail("no look named " + inQuotes(key) + " in \"looks\"");
    // A look used directly is read at depth 0 and each further link adds one, so depths 0 to 15
    // pass and 16 fails. Without this, a look that leads back to itself would recurse until the
    // stack ran out.
    if (depth >= kMaxStyleDepth) name.fail("looks name each other in a circle");
    return found->second;
}

const LookPatch& LookStyles::patch(const JsonNode& name, int depth) const {
    const JsonNode& look = entry(name, depth);
    const std::string_view key = name.json().string();
    if (const auto known = read_.find(key); known != read_.end()) return known->second;
    refuseRun(look);
    // The patch enters read_ only once it is fully read, so a look met again inside its own chain
    // is not found there and runs on to the depth limit in entry.
    LookPatch read = parseLookPatch(look, *this, depth + 1);
    // A std::map does not move its entries, so the reference stays good while other looks are
    // added.
    return read_.emplace(key, std::move(read)).first->second;
}

platform::Look LookStyles::apply(const JsonNode& name, platform::Look base, int depth) const {
    return patch(name, depth).appliedTo(std::move(base));
}

LookPatch LookPatch::then(const LookPatch& over) const {
    LookPatch both = *this;
    const auto take = [](auto& mine, const auto& theirs) {
        if (theirs) mine = theirs;
    };
    take(both.shape, over.shape);
    take(both.box, over.box);
    take(both.fill, over.fill);
    take(both.outline, over.outline);
    take(both.outlineWidth, over.outlineWidth);
    take(both.cornerRadius, over.cornerRadius);
    take(both.caption, over.caption);
    take(both.captionColor, over.captionColor);
    take(both.captionSize, over.captionSize);
    take(both.image, over.image);
    take(both.svg, over.svg);
    return both;
}

platform::Look LookPatch::appliedTo(platform::Look base) const {
    if (shape) base.shape = *shape;
    if (box) base.box = *box;
    if (fill) base.fill = *fill;
    if (outline) base.outline = *outline;
    if (outlineWidth) base.outlineWidth = *outlineWidth;
    if (cornerRadius) base.cornerRadius = *cornerRadius;
    if (caption) base.caption = *caption;
    if (captionColor) base.captionColor = *captionColor;
    if (captionSize) base.captionSize = *captionSize;
    if (image) base.image = *image;
    if (svg) base.svg = *svg;
    return base;
}

platform::Look parseLook(const JsonNode& node, platform::Look base, const LookStyles& styles,
                         int depth) {
    return parseLookPatch(node, styles, depth).appliedTo(std::move(base));
}

LookPatch parseLookPatch(const JsonNode& node, const LookStyles& styles, int depth) {
    // A bare string names a look and takes it unchanged: "big" reads the same as {"style": "big"}.
    if (node.json().isString()) return styles.patch(node, depth);
    node.expectObject();
    // The look's own fields and those of its style are kept apart until the end, so the order of
    // the keys does not matter: a "fill" written before "style" still wins over the style's fill.
    LookPatch own;
    LookPatch named;
    for (const auto& [key, value] : node.json().members()) {
        const JsonNode field = node.member(key, value);
        if (key == "style") {
            named = styles.patch(field, depth);
        } else if (key == "run") {
            continue;  // the frames read it
        } else if (key == "shape") {
            own.shape = parseShape(field);
        } else if (key == "box") {
            own.box = parseBox(field);
        } else if (key == "fill") {
            own.fill = parseColor(field);
        } else if (key == "outline") {
            own.outline = parseColor(field);
        } else if (key == "outline_width") {
            own.outlineWidth = parseNonNegative(field);
        } else if (key == "corner_radius") {
            own.cornerRadius = parseNonNegative(field);
        } else if (key == "caption") {
            own.caption = field.string();
        } else if (key == "caption_color") {
            own.captionColor = parseColor(field);
        } else if (key == "caption_size") {
            own.captionSize = parseTextSize(field);
        } else if (key == "image") {
            own.image = field.string();
        } else if (key == "svg") {
            own.svg = field.string();
        } else {
            field.fail("unknown field");
        }
    }
    return named.then(own);
}

TextLook LookStyles::applyText(const JsonNode& name, TextLook base, int depth) const {
    // Reads the table entry by the rules for text fields, not as a LookPatch, so its keys must be
    // those parseText takes. The result depends on `base`, and the entry is read again for each
    // use.
    return parseText(entry(name, depth), std::move(base), *this, depth + 1);
}

TextLook parseText(const JsonNode& node, TextLook base, const LookStyles& styles, int depth) {
    node.allowOnly({"style", "box", "text", "size", "color", "align", "wrap", "bold"});
    TextLook text = std::move(base);
    // The style goes on before the fields below, so the node's own values win: a style with size
    // 20 under a node with size 30 gives 30.
    if (const auto style = node.optionalField("style")) {
        text = styles.applyText(*style, std::move(text), depth);
    }
    if (const auto field = node.optionalField("box")) text.box = parseBox(*field);
    text.text = node.stringOr("text", text.text);
    if (const auto field = node.optionalField("size")) text.size = parseTextSize(*field);
    if (const auto field = node.optionalField("color")) text.color = parseColor(*field);
    if (const auto field = node.optionalField("align")) text.align = parseAlign(*field);
    text.wrap = node.booleanOr("wrap", text.wrap);
    text.bold = node.booleanOr("bold", text.bold);
    return text;
}

Element parseElement(const JsonNode& node, const ElementForm& form) {
    static constexpr std::array<std::string_view, 10> kCommonKeys{
        "name", "x", "y", "rotation", "look", "frames", "captions", "svgs", "text", "children"};
    static constexpr std::array<std::string_view, 2> kKindKeys{"kind", "params"};
    // Where kinds are not allowed, "kind" and "params" are left out of the accepted keys, so the
    // code below reads them without testing kindAllowed again.
    node.allowOnlyFrom({kCommonKeys,
                        form.kindAllowed ? kKindKeys : std::span<const std::string_view>(),
                        form.extraKeys});

    Element element;
    element.name = parseName(node.field("name"));
    element.x = node.numberOr("x", 0);
    element.y = node.numberOr("y", 0);
    element.rotation = node.numberOr("rotation", 0);
    // Used when the form brings no table; it is empty, so any style name then fails as unknown.
    const LookStyles noStyles;
    element.looks = parseLooks(node, form.styles ? *form.styles : noStyles);
    if (const auto text = node.optionalField("text")) {
        if (node.has("look") || node.has("frames") || node.has("captions") || node.has("svgs")) {
            text->fail("a text field has no look or frames of its own");
        }
        element.text = parseText(*text, TextLook{}, form.styles ? *form.styles : noStyles);
    }
    if (const auto kind = node.optionalField("kind")) {
        element.kind = kind->string();
        if (element.kind.empty()) kind->fail("a kind name cannot be empty");
    } else if (form.kindRequired) {
        failAt(joinPath(node.path(), "kind"), "missing field");
    }
    if (const auto params = node.optionalField("params")) {
        if (element.kind.empty()) params->fail("only a kind instance has params");
        params->expectObject();
        element.params = JsonTree::copyOf(params->json());
    }
    if (const auto children = node.optionalField("children")) {
        // Children may have a kind if their parent may, but need not, and extraKeys is empty: keys
        // such as "scenes" are accepted on the outer element alone.
        ElementForm childForm{form.kindAllowed, false, {}, form.styles};
        element.children = parseElements(*children, childForm);
    }
    return element;
}

std::vector<Element> parseElements(const JsonNode& node, const ElementForm& form) {
    const std::vector<JsonNode> entries = node.elements();
    std::vector<Element> elements;
    // Reserved whole, so the elements never move and the names can be looked at in place.
    elements.reserve(entries.size());
    // Holds views into the names inside `elements`, so a name is added only once its element is in
    // the vector; a view into a temporary Element would dangle.
    SiblingNames names;
    for (const JsonNode& entry : entries) {
        elements.push_back(parseElement(entry, form));
        // Only this one list is compared: a child may share a name with its parent or with a child
        // of another element.
        if (!names.add(elements.back().name)) {
            failAt(joinPath(entry.path(), "name"),
                   "duplicate name \"" + elements.back().name + "\" among its siblings");
        }
    }
    return elements;
}

}  // namespace runtime
