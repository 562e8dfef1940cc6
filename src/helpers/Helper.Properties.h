#pragma once
// Names of the dynamic properties that controls carry across units.

// The control's integer tag (a page number, a header control kind, ...).
inline constexpr char TagProperty[] = "Tag";
// A header filter edit's text as last committed, so that only a real change
// restarts the list.
inline constexpr char CommittedTextProperty[] = "CommittedText";
