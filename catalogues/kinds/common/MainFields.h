#pragma once
// The field dictionary of a document kind card, the root record of a kinds card file and the
// nouns that its messages name kinds and groups with.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kinds {

// One field of the header card: key and caption.
struct TKindCaption {
  const char *Key;
  const char *Caption;
};

// The fields of the header card that follow К, in their order (Г, Н, П, then the kind
// fields). The older generation knows the first KindCaptionsOlder of them.
extern const std::span<const TKindCaption> KindCaptions;
inline constexpr size_t KindCaptionsOlder = 18;
// The first of them, Г, Н and П, stand before the counters.
inline constexpr size_t KindCardCaptions = 3;

// The name of the root group of a kinds card file.
inline constexpr char KindsRootName[] = "Виды документов";

// Kind 0 names a kind card, kind 1 a group; forms 0..5 are the singular cases, 256..261 the
// plural ones. Any other form gives an empty word.
std::string KindWordForm(int32_t Kind, int32_t Form);

} // namespace kinds
