#pragma once

namespace Tests::Reasoning::Series {

// Each registers one kind of generator; the registry runs them on its first use, in this order, which
// fixes the order of the group lists and so the draws of a seed.
void registerArithmeticItemGenerator();
void registerFibonacciItemGenerator();
void registerPowerItemGenerator();
void registerOrdinalItemGenerator();
void registerWordItemGenerator();
void registerLawItemGenerator();

} // namespace Tests::Reasoning::Series
