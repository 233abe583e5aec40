#pragma once

namespace moravel {

// The languages the app and its exports speak. Every text made for a reader
// is made in one given explicitly, never in a global one.
enum class Language { English, Italian };

} // namespace moravel
