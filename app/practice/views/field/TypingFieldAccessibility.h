#pragma once

namespace keystrel {

// Lets assistive technology read the typing field, and ask for the next words, but never write to it.
void installTypingFieldAccessibility();

} // namespace keystrel
