#pragma once

namespace zuno {

class Container;

// Back buttons and the error screen's "GO BACK": close the button's own page (the route
// `routeId`) when the navigator could pop it when the button was drawn, and otherwise leave the
// module (the first page of the stack). A page that already left is not closed twice, and
// whatever is on top by then is left alone.
void goBack(Container &container, bool couldPopWhenDrawn, int routeId);

} // namespace zuno
