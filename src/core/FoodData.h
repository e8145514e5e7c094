#pragma once
// One food of the player's stock.

#include <string>

class FoodData {
public:
    FoodData() = default;
    FoodData(std::string name_, int cost_, int amount_)
        : name(std::move(name_)), cost(cost_), amount(amount_) {}

    /// Food key; also the key of its picture and of its handling in the feeding room.
    std::string name;
    /// Price in coins of one unit.
    int cost = 0;
    /// Units the player owns.
    int amount = 0;

    friend bool operator==(const FoodData&, const FoodData&) = default;
};
