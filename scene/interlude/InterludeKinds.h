#pragma once
// How an interlude ends, what it shows, and which tip card.

namespace vh {

enum class InterludeSkipType { SkipButton = 0, ClickToSkip = 1 };
enum class InterludeContent { Custom = 0, Tips = 1, CustomWindow = 2 };
enum class InterludeTipType { Half = 0, Hint = 1, Variety = 2, Fixedness = 3, Same = 4, Volume = 5, ExtraTime = 6, Freeze = 7, Bigger = 8 };

}  // namespace vh
