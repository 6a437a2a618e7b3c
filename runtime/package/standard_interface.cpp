/*
 * Builds a level's interface objects from one built-in JSON template and the overrides its package
 * gives. parseStandardInterface goes through the template's entries in order, leaves out those the
 * variant and its scenes do not need, and places the rest on the frame spans of their roles. An
 * entry without an override comes from a list of elements parsed once and shared by all loads; an
 * entry with one is merged as JSON in a short-lived arena and parsed for this load. Overrides are
 * matched by name, and one that no entry used fails after the walk.
 */
#include "runtime/package/standard_interface.h"

#include <algorithm>
#include <map>
#include <string>

#include "runtime/package/interface_table.h"

namespace runtime {

namespace {

// The order of entries matters. A name may stand more than once, and its entries share out the
// spans of its role in this order: the first "moregames" (y 374) takes the first span, the second
// (y 354) the rest. Each entry needs a string "name", which is read without a check. The text is a
// raw string, so the "\n" in the caption of "textBtn" reaches the JSON parser as an escape and is
// not a line break in the source.
constexpr const char* kTemplate = R"json(
[
  {
    "name": "playbtn",
    "x": 330,
    "y": 300,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 140, 56],
      "caption": "Play",
      "caption_size": 24,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_wide.svg"
    }
  },
  {
    "name": "moregames",
    "x": 330,
    "y": 374,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 140, 44],
      "caption": "More games",
      "caption_size": 16,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_wide.svg"
    }
  },
  {
    "name": "nextbtn",
    "x": 340,
    "y": 400,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 120, 44],
      "caption": "Next",
      "caption_size": 18,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_wide.svg"
    }
  },
  {
    "name": "invMc",
    "look": {
      "shape": "rectangle",
      "box": [0, 400, 800, 80],
      "fill": "#1E1E28",
      "outline": "#F0E6C8",
      "outline_width": 2,
      "svg": "shared/ui_bar.svg"
    },
    "children": [
      {"name": "mc", "x": 0, "y": 440},
      {
        "name": "Lbtn",
        "x": 0,
        "y": 440,
        "look": {
          "shape": "rectangle",
          "box": [0, -36, 40, 72],
          "fill": "#50506A",
          "outline": "#F0E6C8",
          "outline_width": 2,
          "caption_color": "#FFFFFF",
          "caption_size": 24,
          "svg": "shared/ui_bar_left.svg"
        }
      },
      {
        "name": "Rbtn",
        "x": 760,
        "y": 440,
        "look": {
          "shape": "rectangle",
          "box": [0, -36, 40, 72],
          "fill": "#50506A",
          "outline": "#F0E6C8",
          "outline_width": 2,
          "caption_color": "#FFFFFF",
          "caption_size": 24,
          "svg": "shared/ui_bar_right.svg"
        }
      }
    ]
  },
  {
    "name": "pauseMc",
    "look": {"shape": "rectangle", "box": [0, 0, 800, 480], "fill": "#000000A0"},
    "children": [
      {
        "name": "btn",
        "x": 330,
        "y": 210,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 140, 50],
          "caption": "Resume",
          "caption_size": 18,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 10,
          "caption_color": "#1A1A1A",
          "svg": "shared/shell_button_gold_wide.svg"
        }
      }
    ]
  },
  {
    "name": "walkthrough",
    "x": 742,
    "y": 8,
    "look": {
      "shape": "ellipse",
      "box": [0, 0, 48, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "caption_color": "#1A1A1A",
      "caption_size": 26,
      "svg": "shared/ui_help.svg"
    }
  },
  {
    "name": "walkBg",
    "y": -500,
    "look": {
      "shape": "rounded",
      "box": [200, 60, 400, 200],
      "fill": "#F4ECD8",
      "outline": "#3A2A10",
      "outline_width": 3,
      "corner_radius": 16,
      "svg": "shared/ui_panel_options.svg"
    },
    "children": [
      {
        "name": "mute",
        "x": 230,
        "y": 150,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 100, 50],
          "caption_size": 16,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 8,
          "caption_color": "#1A1A1A",
          "svg": "shared/shell_button_gold_small.svg"
        },
        "frames": [
          {"caption": "sound on"},
          {"caption": "muted"}
        ]
      },
      {
        "name": "pauseBtn",
        "x": 350,
        "y": 150,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 100, 50],
          "caption": "pause",
          "caption_size": 16,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 10,
          "caption_color": "#1A1A1A",
          "svg": "shared/shell_button_gold_small.svg"
        }
      },
      {
        "name": "textBtn",
        "x": 470,
        "y": 150,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 100, 50],
          "caption": "walk-\nthrough",
          "caption_size": 14,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 10,
          "caption_color": "#1A1A1A",
          "svg": "shared/shell_button_gold_small.svg"
        }
      },
      {
        "name": "closeBtn",
        "x": 548,
        "y": 70,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 40, 40],
          "caption_size": 18,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 10,
          "caption_color": "#1A1A1A",
          "svg": "shared/ui_close.svg"
        }
      }
    ]
  },
  {
    "name": "back_btn",
    "x": 104,
    "y": 8,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 80, 40],
      "caption": "Back",
      "caption_size": 18,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_small.svg"
    }
  },
  {
    "name": "left_btn",
    "x": 4,
    "y": 180,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 40, 80],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "caption_size": 28,
      "svg": "shared/ui_nav_left.svg"
    }
  },
  {
    "name": "right_btn",
    "x": 756,
    "y": 180,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 40, 80],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "caption_size": 28,
      "svg": "shared/ui_nav_right.svg"
    }
  },
  {
    "name": "bgs1",
    "x": 176,
    "y": 350,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 86, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 8
    },
    "frames": [
      {},
      {
        "fill": "#A09070",
        "caption": "locked",
        "caption_color": "#1A1A1A",
        "caption_size": 12
      },
      {"fill": "#50505A", "outline": "#707080"}
    ],
    "children": [
      {
        "name": "mc",
        "x": 4,
        "y": 4,
        "look": {
          "shape": "rectangle",
          "box": [0, 0, 60, 40],
          "caption_color": "#FFFFFF",
          "caption_size": 11
        },
        "frames": [
          {"fill": "#2E4A62", "caption": "hall"},
          {"fill": "#5A3E2B", "caption": "office"},
          {"fill": "#2F5D50", "caption": "attic"}
        ]
      },
      {
        "name": "tmc",
        "x": 64,
        "y": 12,
        "children": [
          {
            "name": "txt",
            "text": {
              "box": [0, 0, 20, 24],
              "size": 18,
              "color": "#1A1A1A",
              "align": "centre",
              "bold": true
            }
          }
        ]
      }
    ]
  },
  {
    "name": "bgs2",
    "x": 268,
    "y": 350,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 86, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 8
    },
    "frames": [
      {},
      {
        "fill": "#A09070",
        "caption": "locked",
        "caption_color": "#1A1A1A",
        "caption_size": 12
      },
      {"fill": "#50505A", "outline": "#707080"}
    ],
    "children": [
      {
        "name": "mc",
        "x": 4,
        "y": 4,
        "look": {
          "shape": "rectangle",
          "box": [0, 0, 60, 40],
          "caption_color": "#FFFFFF",
          "caption_size": 11
        },
        "frames": [
          {"fill": "#2E4A62", "caption": "hall"},
          {"fill": "#5A3E2B", "caption": "office"},
          {"fill": "#2F5D50", "caption": "attic"}
        ]
      },
      {
        "name": "tmc",
        "x": 64,
        "y": 12,
        "children": [
          {
            "name": "txt",
            "text": {
              "box": [0, 0, 20, 24],
              "size": 18,
              "color": "#1A1A1A",
              "align": "centre",
              "bold": true
            }
          }
        ]
      }
    ]
  },
  {
    "name": "bgs3",
    "x": 360,
    "y": 350,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 86, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 8
    },
    "frames": [
      {},
      {
        "fill": "#A09070",
        "caption": "locked",
        "caption_color": "#1A1A1A",
        "caption_size": 12
      },
      {"fill": "#50505A", "outline": "#707080"}
    ],
    "children": [
      {
        "name": "mc",
        "x": 4,
        "y": 4,
        "look": {
          "shape": "rectangle",
          "box": [0, 0, 60, 40],
          "caption_color": "#FFFFFF",
          "caption_size": 11
        },
        "frames": [
          {"fill": "#2E4A62", "caption": "hall"},
          {"fill": "#5A3E2B", "caption": "office"},
          {"fill": "#2F5D50", "caption": "attic"}
        ]
      },
      {
        "name": "tmc",
        "x": 64,
        "y": 12,
        "children": [
          {
            "name": "txt",
            "text": {
              "box": [0, 0, 20, 24],
              "size": 18,
              "color": "#1A1A1A",
              "align": "centre",
              "bold": true
            }
          }
        ]
      }
    ]
  },
  {
    "name": "bgs4",
    "x": 452,
    "y": 350,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 86, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 8
    },
    "frames": [
      {},
      {
        "fill": "#A09070",
        "caption": "locked",
        "caption_color": "#1A1A1A",
        "caption_size": 12
      },
      {"fill": "#50505A", "outline": "#707080"}
    ],
    "children": [
      {
        "name": "mc",
        "x": 4,
        "y": 4,
        "look": {"shape": "rectangle", "box": [0, 0, 60, 40], "fill": "#50505A"}
      },
      {
        "name": "tmc",
        "x": 64,
        "y": 12,
        "children": [
          {
            "name": "txt",
            "text": {
              "box": [0, 0, 20, 24],
              "size": 18,
              "color": "#1A1A1A",
              "align": "centre",
              "bold": true
            }
          }
        ]
      }
    ]
  },
  {
    "name": "bgs5",
    "x": 544,
    "y": 350,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 86, 48],
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 8
    },
    "frames": [
      {},
      {
        "fill": "#A09070",
        "caption": "locked",
        "caption_color": "#1A1A1A",
        "caption_size": 12
      },
      {"fill": "#50505A", "outline": "#707080"}
    ],
    "children": [
      {
        "name": "mc",
        "x": 4,
        "y": 4,
        "look": {"shape": "rectangle", "box": [0, 0, 60, 40], "fill": "#50505A"}
      },
      {
        "name": "tmc",
        "x": 64,
        "y": 12,
        "children": [
          {
            "name": "txt",
            "text": {
              "box": [0, 0, 20, 24],
              "size": 18,
              "color": "#1A1A1A",
              "align": "centre",
              "bold": true
            }
          }
        ]
      }
    ]
  },
  {
    "name": "hand",
    "frames": [
      {},
      {},
      {},
      {}
    ]
  },
  {
    "name": "time_txt",
    "x": 620,
    "y": 18,
    "text": {
      "box": [0, 0, 100, 26],
      "size": 20,
      "color": "#FFFFFF",
      "align": "right",
      "bold": true
    }
  },
  {
    "name": "walk",
    "x": -850,
    "look": {
      "shape": "rounded",
      "box": [60, 58, 680, 336],
      "fill": "#F4ECD8",
      "outline": "#3A2A10",
      "outline_width": 3,
      "corner_radius": 16,
      "svg": "shared/ui_panel_walk.svg"
    },
    "children": [
      {
        "name": "content",
        "x": 90,
        "y": 76,
        "text": {"box": [0, 0, 560, 920], "size": 15, "color": "#1A1A1A", "wrap": true}
      },
      {
        "name": "window",
        "x": 90,
        "y": 76,
        "look": {"shape": "rectangle", "box": [0, 0, 560, 300]}
      },
      {
        "name": "track",
        "x": 690,
        "y": 116,
        "look": {
          "shape": "rectangle",
          "box": [0, 0, 10, 230],
          "fill": "#C8B890",
          "svg": "shared/ui_track.svg"
        }
      },
      {
        "name": "thumb",
        "x": 685,
        "y": 116,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 20, 40],
          "fill": "#6A5A3A",
          "corner_radius": 6,
          "svg": "shared/ui_thumb.svg"
        }
      },
      {
        "name": "closeBtn",
        "x": 686,
        "y": 66,
        "look": {
          "shape": "rounded",
          "box": [0, 0, 40, 40],
          "caption_size": 18,
          "fill": "#E8D8A8",
          "outline": "#3A2A10",
          "outline_width": 2,
          "corner_radius": 10,
          "caption_color": "#1A1A1A",
          "svg": "shared/ui_close.svg"
        }
      }
    ]
  },
  {
    "name": "effect_mc",
    "look": {
      "shape": "ellipse",
      "box": [-6, -6, 12, 12],
      "fill": "#FFFFFF00",
      "outline": "#FFFFFFDC",
      "outline_width": 3
    },
    "frames": [
      {"shape": "none"},
      {"box": [-6, -6, 12, 12], "outline": "#FFFFFFDC"},
      {"box": [-9, -9, 18, 18], "outline": "#FFFFFFCB"},
      {"box": [-11, -11, 22, 22], "outline": "#FFFFFFB9"},
      {"box": [-14, -14, 28, 28], "outline": "#FFFFFFA8"},
      {"box": [-17, -17, 34, 34], "outline": "#FFFFFF97"},
      {"box": [-20, -20, 40, 40], "outline": "#FFFFFF86"},
      {"box": [-22, -22, 44, 44], "outline": "#FFFFFF74"},
      {"box": [-25, -25, 50, 50], "outline": "#FFFFFF63"},
      {"box": [-28, -28, 56, 56], "outline": "#FFFFFF52"},
      {"box": [-31, -31, 62, 62], "outline": "#FFFFFF41"},
      {"box": [-33, -33, 66, 66], "outline": "#FFFFFF2F"},
      {"box": [-36, -36, 72, 72], "outline": "#FFFFFF1E"},
      {"shape": "none"}
    ]
  },
  {
    "name": "closebtn",
    "x": 104,
    "y": 8,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 80, 40],
      "caption": "Close",
      "caption_size": 18,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_small.svg"
    }
  },
  {
    "name": "closebtn1",
    "x": 104,
    "y": 8,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 80, 40],
      "caption": "Close",
      "caption_size": 18,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_small.svg"
    }
  },
  {
    "name": "playAgain",
    "x": 330,
    "y": 280,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 140, 56],
      "caption": "Play again",
      "caption_size": 20,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_wide.svg"
    }
  },
  {
    "name": "moregames",
    "x": 330,
    "y": 354,
    "look": {
      "shape": "rounded",
      "box": [0, 0, 140, 44],
      "caption": "More games",
      "caption_size": 16,
      "fill": "#E8D8A8",
      "outline": "#3A2A10",
      "outline_width": 2,
      "corner_radius": 10,
      "caption_color": "#1A1A1A",
      "svg": "shared/shell_button_gold_wide.svg"
    }
  },
  {
    "name": "score_txt",
    "x": 250,
    "y": 192,
    "text": {
      "box": [0, 0, 300, 50],
      "size": 36,
      "color": "#F8E040",
      "align": "centre",
      "bold": true
    }
  },
  {
    "name": "black_mc",
    "look": {"shape": "rectangle", "box": [0, 0, 800, 480], "fill": "#000000"}
  }
]
)json";

// Merges two lists of children by name: those of the base keep their order and are changed in
// place, and new ones follow at the end. For "pauseMc", a patch of [{"name": "btn", "x": 300},
// {"name": "extra"}] gives "btn" with x 300 and its old y 210, then "extra". mergeOverride and
// this function call each other, so children of children merge the same way.
JsonValue mergeChildren(const JsonValue& base, const JsonNode& patch, JsonArena& arena) {
    std::vector<JsonValue> children;
    // A base without a list of children counts as an empty one, and the patch's children are then
    // all appended.
    if (base.isArray()) children.assign(base.elements().begin(), base.elements().end());
    for (const JsonNode& child : patch.elements()) {
        const std::string name = child.field("name").string();
        const auto same = [&name](const JsonValue& c) {
            // A base child without a string name matches nothing and stays as it is.
            const JsonValue* own = c.find("name");
            return own && own->isString() && own->string() == name;
        };
        // The search also covers children appended earlier in this loop, so a second patch child
        // of the same name is merged into the first and does not stand beside it.
        const auto found = std::find_if(children.begin(), children.end(), same);
        if (found == children.end()) {
            // A new child is taken as written. It does not pass through mergeOverride, so a null
            // member in it stays a null member and reaches the element parser.
            children.push_back(child.json());
        } else {
            *found = mergeOverride(*found, child, arena);
        }
    }
    // The vector ends with this call, so the list has to be kept in the arena for the value
    // returned to refer to it.
    return JsonValue::ofArray(arena.keep(std::span<const JsonValue>(children)));
}

// `object` without its member `key`.
JsonValue without(const JsonValue& object, std::string_view key, JsonArena& arena) {
    std::vector<JsonMember> kept;
    // Order is preserved, so members sorted by key stay sorted. Only the outer object is filtered;
    // a member of the same key deeper down remains.
    for (const JsonMember& member : object.members())
        if (member.key != key) kept.push_back(member);
    return JsonValue::ofObject(arena.keep(std::span<const JsonMember>(kept)));
}

// An override as the package writes it, with a mark for whether a template entry has taken it.
struct Override {
    JsonNode patch;
    bool used = false;
};

// Collects the overrides by object name. The map is sorted, so when several turn out unused, the
// one reported is the first by name and not the first in the package.
std::map<std::string, Override> readOverrides(const JsonNode& node) {
    std::map<std::string, Override> overrides;
    for (const JsonNode& entry : node.elements()) {
        const JsonNode name = entry.field("name");
        // Frames are not open to an override: they come from the role through runsOf, so a span
        // given here is refused and not silently ignored.
        if (entry.has("span")) {
            entry.field("span").fail("the object's role gives its span");
        }
        // emplace leaves the first override in place and reports false for a repeated name, so the
        // failure points at the second one.
        if (!overrides.emplace(name.string(), Override{entry}).second) {
            name.fail("a second override of " + inQuotes(name.string()));
        }
    }
    return overrides;
}

// The spans the k-th of `count` entries of a name takes: one each, the last all the rest.
std::vector<std::pair<int, int>> runsTaken(const std::vector<std::pair<int, int>>& runs, int k,
                                           int count) {
    // With the runs (2,4), (6,6) and (8,9) and two entries, k = 0 takes (2,4) and k = 1 takes both
    // others. A single entry takes all three. An entry beyond the last run takes none and so
    // yields no object. k counts from 0.
    if (k >= static_cast<int>(runs.size())) return {};
    if (k < count - 1) return {runs[static_cast<std::size_t>(k)]};
    return {runs.begin() + k, runs.end()};
}

}  // namespace

const JsonValue& standardInterfaceTemplate() {
    // Parsed on the first call and kept until the program ends. parseStandardInterface relies on
    // that lifetime, as its maps are keyed by views of the names stored in this document.
    static const JsonDocument parsed = parseDocument(kTemplate);
    return parsed.root();
}

std::string_view standardInterfaceText() {
    // The text as it stands above, without parsing it.
    return kTemplate;
}

namespace {

// The template's objects as elements, read once: most levels take most of them unchanged.
const std::vector<Element>& templateElements() {
    // One element per template entry, at the same index: parseStandardInterface looks an entry's
    // element up by its position, so no entry may be skipped or reordered here. No level's styles
    // are passed to this parse, because the result is shared by every level loaded afterwards.
    static const std::vector<Element> elements = [] {
        std::vector<Element> read;
        for (const JsonValue& entry : standardInterfaceTemplate().elements())
            read.push_back(parseElement(JsonNode(entry, "interface.template"), ElementForm{}));
        return read;
    }();
    return elements;
}

}  // namespace

// Both member lists are sorted by key, and so is the merged one.
JsonValue mergeOverride(const JsonValue& base, const JsonNode& patch, JsonArena& arena) {
    // The patch wins where both have a member, null takes the member away, and what the patch
    // leaves out stays as in the base. Objects are merged member by member and children by name;
    // everything else, such as a "box" array, is replaced whole. A base look with "box", "caption"
    // and "fill" under the patch {"caption": null, "fill": "#000000"} keeps its box, loses its
    // caption and turns black.
    patch.expectObject();
    const std::span<const JsonMember> own =
        base.isObject() ? base.members() : std::span<const JsonMember>();
    // Both lists are walked side by side, with `next` at the first base member not yet dealt with.
    // For the base keys look, name, x, y and the patch keys name, x, the loop copies look, takes
    // name and x from the patch, and leaves y for the insert at the end. Unsorted members would
    // break this: a base member passed over too early would end up in the result twice.
    auto next = own.begin();
    std::vector<JsonMember> merged;
    for (const auto& [key, value] : patch.json().members()) {
        while (next != own.end() && next->key < key) merged.push_back(*next++);
        // `next` moves past the matching base member here, before the null test. That is what
        // makes null remove it: it is neither copied by a later round nor by the insert at the
        // end.
        const JsonValue* was = next != own.end() && next->key == key ? &(next++)->value : nullptr;
        // A null for a key the base does not have changes nothing.
        if (value.isNull()) continue;
        // Made through the patch node so that a fault deeper down is reported at the field's place
        // in the package.
        const JsonNode field = patch.member(key, value);
        // Tested ahead of the object case, since children are an array and would otherwise be
        // replaced whole, losing those the patch does not mention.
        if (key == "children") {
            merged.push_back({key, mergeChildren(was ? *was : JsonValue(), field, arena)});
        } else if (value.isObject() && was && was->isObject()) {
            merged.push_back({key, mergeOverride(*was, field, arena)});
        } else {
            // Also reached when the patch gives an object where the base has none or has another
            // type. The object is then taken unmerged, nulls within it included.
            merged.push_back({key, value});
        }
    }
    // The base members whose keys come after the last key of the patch; with an empty patch this
    // is the whole base.
    merged.insert(merged.end(), next, own.end());
    return JsonValue::ofObject(arena.keep(std::span<const JsonMember>(merged)));
}

// Gives the objects in template order, one for each span an entry takes, so an entry whose role
// covers three separate spans can yield three objects with the same element. The scenes have to be
// read before this is called, because the spans and some of the needs are worked out from their
// frames.
std::vector<InterfaceObject> parseStandardInterface(const JsonNode& node,
                                                    const std::vector<Scene>& scenes,
                                                    const VariantTraits& traits,
                                                    const LookStyles& styles) {
    node.allowOnly({"template", "overrides"});
    const JsonNode name = node.field("template");
    if (name.string() != "standard") name.fail("the one interface template is \"standard\"");
    std::map<std::string, Override> overrides;
    // Without an "overrides" field the map stays empty and each entry is taken as the template has
    // it.
    if (const auto list = node.optionalField("overrides")) overrides = readOverrides(*list);

    const std::span<const JsonValue> entries = standardInterfaceTemplate().elements();
    const std::vector<InterfaceRole> table = interfaceObjectsOf(traits);
    const SceneFrames frames = sceneFramesOf(scenes);
    std::map<std::string_view, int> count;
    // Counted ahead of the main loop, because runsTaken must know whether an entry is the last of
    // its name to hand it all the remaining spans.
    for (const JsonValue& entry : entries) ++count[entry.find("name")->string()];
    std::map<std::string_view, int> seen;
    std::vector<InterfaceObject> objects;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const JsonValue& entry = entries[e];
        const std::string_view objectName = entry.find("name")->string();
        // The number of this entry among those of its name, from 0: the two "moregames" entries
        // get 0 and 1. It is counted before any entry is left out, to agree with `count`, which
        // covers the whole template.
        const int k = seen[objectName]++;
        const InterfaceRole* role = findInterfaceObject(table, objectName);
        // Left out are names the variant's table does not list and roles this level does not need.
        // An override for such an object is never marked as used, so it fails below and does not
        // vanish unnoticed.
        if (!role || !required(role->needs, traits, frames)) continue;
        const auto found = overrides.find(std::string(objectName));
        // Most objects are taken as the template has them, read once for every level.
        const Element* element = &templateElements()[e];
        // Declared outside the block below, since `element` may point to it until the objects of
        // this entry are added.
        Element overridden;
        std::string path = joinPath(node.path(), "template");
        if (found != overrides.end()) {
            const JsonNode& patch = found->second.patch;
            // The merged JSON refers to lists kept in this arena, which ends with the block, so it
            // has to be parsed before the block closes.
            JsonArena arena;
            // By default the patch is laid over the template entry; with "replace" true it stands
            // alone. For "walkthrough", {"name": "walkthrough", "x": 10} keeps y 8 and the round
            // look, while the same patch with "replace": true has neither. The "replace" member is
            // an instruction to this function and is taken out in both cases before the element is
            // parsed.
            const JsonValue merged =
                without(patch.booleanOr("replace", false) ? patch.json()
                                                          : mergeOverride(entry, patch, arena),
                        "replace", arena);
            // One override serves every entry of its name. An override that sets only the x of
            // "moregames" reaches both entries, which keep their own y of 374 and 354.
            found->second.used = true;
            // From here on messages about this object point at the override in the package and no
            // longer at the template.
            path = patch.path();
            // Unlike the shared template elements, this one is parsed with the level's styles at
            // hand, which is why it cannot be cached between levels.
            overridden =
                parseElement(JsonNode(merged, path), ElementForm{false, false, {}, &styles});
            element = &overridden;
        }
        // An entry left without a span adds nothing, though its override already counts as used.
        for (const auto& [first, last] :
             runsTaken(runsOf(role->span, frames), k, count[objectName])) {
            objects.push_back({first, last, *element, path});
        }
    }
    // Only after the whole walk is it certain that no entry takes an override. What remains unused
    // is a misspelt name or an object this variant or its scenes do without, and it fails at the
    // override's own "name" field.
    for (const auto& [objectName, entry] : overrides) {
        if (!entry.used) {
            entry.patch.field("name").fail(inQuotes(objectName) +
                                           " is not an interface object of the " +
                                           std::string(traits.name) + " variant");
        }
    }
    return objects;
}

}  // namespace runtime
