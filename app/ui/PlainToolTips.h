#pragma once

class QQmlEngine;

namespace keystrel {

// Every attached tooltip of an engine (`ToolTip.text: ...`) shows in one shared instance made from the
// style's ToolTip, whose text is rich as soon as it looks like markup: a title or a name from the service
// holding `<img src=...>` would fetch and draw that picture. This makes the shared instance's text plain,
// once for each engine and before any view shows a tooltip.
void makeToolTipsPlain(QQmlEngine& engine);

} // namespace keystrel
