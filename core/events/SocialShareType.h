/*
 * Tells OnWxShare followers which of two share targets was used.
 */
#pragma once

namespace vh {

enum class SocialShareType : int { Session = 0, Timeline = 1 };

}  // namespace vh
