#pragma once
// What the slow-hash library adds to every seeded call of Qt's string hash:
// about what the hash costs on the processors where it is slowest.
constexpr long kSlowHashNs = 300;
