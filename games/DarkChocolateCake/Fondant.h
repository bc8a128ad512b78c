#pragma once

#include "kitchen/worktop/Motion.h"

namespace darkchocolate {

/// Six leaves are cut from the fondant on the board: the places where they will be cut, and the leaves.
inline constexpr int leafCount = 6;
std::string markName(int leaf);
std::string leafName(int leaf);

/// The cutting board, with the places of the six leaves and the leaves themselves, none of them shown yet.
std::unique_ptr<kitchen::Thing> cuttingBoard();

/// A plate on which the leaves lie in a ring, their stalks to its middle.
std::unique_ptr<kitchen::Thing> leafPlate();

/// One stroke of the rolling pin over the fondant on the board. The third leaves it rolled out thin, with the places of
/// the leaves marked on it.
kitchen::Move rollStroke(int stroke);
/// The cutter cuts a leaf where its place was marked.
kitchen::Move cutLeaf();

}  // namespace darkchocolate
