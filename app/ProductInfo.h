#pragma once

// Who makes the player and where to find them: the one place for the names and web addresses
// shown in the Help and Support menus. The addresses stay under the reserved ".example" domain
// until the product has sites of its own, so no link leads to somebody else's site.
namespace ProductInfo {

inline constexpr char developerName[] = "the Korvalen Player team";
inline constexpr char portfolioUrl[] = "https://korvalen.example/";
inline constexpr char supportUrl[] = "https://korvalen.example/support";

} // namespace ProductInfo
