#pragma once
// The operations the QA service can send to apply to a saved variable.
namespace fw {

enum class VarOperations : int {
    Reset = -1,
    Assign = 0,
    Negation = 1,
    Addition = 2,
    Subtraction = 3,
    Multiplication = 4,
    Division = 5,
    Modulus = 6,
    Exponentiation = 7,
    Floor = 8, // the v-th root, not a rounding down
};

} // namespace fw
