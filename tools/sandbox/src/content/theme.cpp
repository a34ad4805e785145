#include "content/content.h"

namespace zuno::sandbox {

// A light touch: the entries repeat the module's own defaults (and give the buttons the
// accent colour explicitly), so the sample theme exercises the readers without changing the look.
Json theme()
{
    return {
        {"text_styles",
         {
             {"headline_large", {{"font", "Montserrat"}, {"weight", 800}, {"size", 28}}},
             {"title_large", {{"font", "Montserrat"}, {"weight", 700}, {"size", 16}}},
         }},
        {"colors",
         {
             {"assessments", "#3E66B9"},
             {"success_state", "#43BE4D"},
             {"cta_button_activated", "#3E66B9"},
             {"hide_drop_shadow", false},
         }},
    };
}

} // namespace zuno::sandbox
