#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/display/clip.h"
#include "runtime/kinds/level_operations.h"
#include "runtime/package/json_node.h"
#include "runtime/package/kind_catalog.h"

namespace kinds {

// The forms of an end action, one type each with everything it is: its "do" name, how it
// is read, what it names outside the clip, the child that stands on the end frame only,
// and what the end frame does with it.
namespace end_form {

// A form that names nothing outside the clip and has no end-frame child.
struct Plain {
    void addReferences(runtime::KindReferences&) const {}
    std::optional<std::string> endFrameChild() const { return std::nullopt; }
};

// Offers the reward child `item` for pick-up.
struct Offer {
    static constexpr std::string_view name = "add_list_fun";
    std::string item;

    static Offer read(const runtime::JsonNode& node, const runtime::Element& instance);
    void addReferences(runtime::KindReferences& refs) const;
    std::optional<std::string> endFrameChild() const { return item; }
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// Sets a Boolean of Var.
struct SetFlag : Plain {
    static constexpr std::string_view name = "set";
    std::string flag;

    static SetFlag read(const runtime::JsonNode& node, const runtime::Element& instance);
    void addReferences(runtime::KindReferences& refs) const;
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// Stops, and that is all.
struct Nothing : Plain {
    static constexpr std::string_view name = "nothing";

    static Nothing read(const runtime::JsonNode& node, const runtime::Element& instance);
    void run(platform::Clip&, runtime::LevelOperations&) const {}
};

// Flies the child `item` into the bar and marks it taken, unless it is taken already.
struct IntoBar {
    static constexpr std::string_view name = "inv_fun";
    std::string item;

    static IntoBar read(const runtime::JsonNode& node, const runtime::Element& instance);
    void addReferences(runtime::KindReferences& refs) const;
    std::optional<std::string> endFrameChild() const { return item; }
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// The level ends after the end trigger's delay.
struct LevelEnd : Plain {
    static constexpr std::string_view name = "level_end";
    bool inputOff = false;  // input goes off on the end frame
    bool hideBackButton = false;

    static LevelEnd read(const runtime::JsonNode& node, const runtime::Element& instance);
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// Opens a locked room tab and leads the player into the room.
struct UnlockRoom {
    static constexpr std::string_view name = "unlock_room";
    int tab = 0;
    std::string room;
    std::string reachedFlag;  // set once the room has been shown

    static UnlockRoom read(const runtime::JsonNode& node, const runtime::Element& instance);
    void addReferences(runtime::KindReferences& refs) const;
    std::optional<std::string> endFrameChild() const;
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// The child `mc` sends the level to a view.
struct Link {
    static constexpr std::string_view name = "link";
    std::string view;

    static Link read(const runtime::JsonNode& node, const runtime::Element& instance);
    void addReferences(runtime::KindReferences& refs) const;
    std::optional<std::string> endFrameChild() const;
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;
};

// Every form, in the order errors list them.
using Any = std::variant<Offer, SetFlag, Nothing, IntoBar, LevelEnd, UnlockRoom, Link>;

}  // namespace end_form

// The forms a kind allows: `EndForms::of<end_form::Offer, end_form::SetFlag>()`.
class EndForms {
public:
    template <class... Forms>
    static EndForms of() {
        EndForms forms;
        (forms.allowed_.set(end_form::Any(std::in_place_type<Forms>).index()), ...);
        return forms;
    }
    bool allows(std::size_t index) const { return allowed_.test(index); }

private:
    std::bitset<std::variant_size_v<end_form::Any>> allowed_;
};

// What a puzzle clip does on its end frame, every time it shows it: on the visit that
// played the reveal and on every later visit that jumps straight to "end".
class EndAction {
public:
    // Reads the params field "end_action" of `instance`, whose form must be `allowed`.
    static EndAction read(const runtime::JsonNode& params, const runtime::Element& instance,
                          const EndForms& allowed);
    void addReferences(runtime::KindReferences& refs) const;
    // The child that stands on the end frame only: the reward, the flown item, the link.
    std::optional<std::string> endFrameChild() const;
    // Runs on the end frame of `clip`, after it has stopped.
    void run(platform::Clip& clip, runtime::LevelOperations& level) const;

private:
    end_form::Any form_ = end_form::Nothing{};
};

}  // namespace kinds
