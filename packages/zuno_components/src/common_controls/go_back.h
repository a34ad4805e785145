#pragma once

namespace zuno {

class Container;

// Back buttons and the error screen's "GO BACK": pop the page when the navigator could pop it
// when the button was drawn, and otherwise leave the module (the first page of the stack).
void goBack(Container &container, bool couldPopWhenDrawn);

} // namespace zuno
