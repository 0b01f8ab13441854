// Coefficients and exponents of the 42 terms of the residual part of the
// reduced Helmholtz energy of carbon dioxide (Span & Wagner 1996, Table 31),
// to the published digits.
//
// Terms 1-7 polynomial, 8-34 exponential, 35-39 Gaussian, 40-42 non-analytic.
// n, d, t and c are indexed by the term number (element 0 unused; c only for
// terms 8-34, d and t not for 40-42). The Gaussian parameters are indexed 0-4
// for terms 35-39, the non-analytic parameters 0-2 for terms 40-42.
#pragma once

namespace Globals {
namespace ResidualCoefficients {

constexpr int FirstExponential = 8;
constexpr int FirstGaussian = 35;
constexpr int FirstNonAnalytic = 40;
constexpr int TermCount = 42;

// Coefficient n_i, terms 1-42.
inline constexpr double n[43] = {
    0.0,  // unused
    0.38856823203161,  // 1
    2.9385475942740,  // 2
    -5.5867188534934,  // 3
    -0.76753199592477,  // 4
    0.31729005580416,  // 5
    0.54803315897767,  // 6
    0.12279411220335,  // 7
    2.1658961543220,  // 8
    1.5841735109724,  // 9
    -0.23132705405503,  // 10
    0.058116916431436,  // 11
    -0.55369137205382,  // 12
    0.48946615909422,  // 13
    -0.024275739843501,  // 14
    0.062494790501678,  // 15
    -0.12175860225246,  // 16
    -0.37055685270086,  // 17
    -0.016775879700426,  // 18
    -0.11960736637987,  // 19
    -0.045619362508778,  // 20
    0.035612789270346,  // 21
    -0.0074427727132052,  // 22
    -0.0017395704902432,  // 23
    -0.021810121289527,  // 24
    0.024332166559236,  // 25
    -0.037440133423463,  // 26
    0.14338715756878,  // 27
    -0.13491969083286,  // 28
    -0.023151225053480,  // 29
    0.012363125492901,  // 30
    0.0021058321972940,  // 31
    -0.00033958519026368,  // 32
    0.0055993651771592,  // 33
    -0.00030335118055646,  // 34
    -213.65488688320,  // 35
    26641.569149272,  // 36
    -24027.212204557,  // 37
    -283.41603423999,  // 38
    212.47284400179,  // 39
    -0.66642276540751,  // 40
    0.72608632349897,  // 41
    0.055068668612842,  // 42
};

// Density exponent d_i, terms 1-39.
inline constexpr double d[40] = {
    0.0, 1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 3.0, 1.0, 2.0,
    4.0, 5.0, 5.0, 5.0, 6.0, 6.0, 6.0, 1.0, 1.0, 4.0,
    4.0, 4.0, 7.0, 8.0, 2.0, 3.0, 3.0, 5.0, 5.0, 6.0,
    7.0, 8.0, 10.0, 4.0, 8.0, 2.0, 2.0, 2.0, 3.0, 3.0,
};

// Temperature exponent t_i, terms 1-39.
inline constexpr double t[40] = {
    0.0, 0.0, 0.75, 1.0, 2.0, 0.75, 2.0, 0.75, 1.5, 1.5,
    2.5, 0.0, 1.5, 2.0, 0.0, 1.0, 2.0, 3.0, 6.0, 3.0,
    6.0, 8.0, 6.0, 0.0, 7.0, 12.0, 16.0, 22.0, 24.0, 16.0,
    24.0, 8.0, 2.0, 28.0, 14.0, 1.0, 0.0, 1.0, 3.0, 3.0,
};

// Exponent c_i of exp(-delta^c), terms 8-34.
inline constexpr double c[35] = {
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0,
    1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0,
    2.0, 2.0, 2.0, 2.0, 3.0, 3.0, 3.0, 4.0, 4.0, 4.0,
    4.0, 4.0, 4.0, 5.0, 6.0,
};

// Gaussian terms 35-39.
inline constexpr double alpha[5] = {25.0, 25.0, 25.0, 15.0, 20.0};
inline constexpr double beta[5] = {325.0, 300.0, 300.0, 275.0, 275.0};
inline constexpr double gamma[5] = {1.16, 1.19, 1.19, 1.25, 1.22};
inline constexpr double epsilon[5] = {1.0, 1.0, 1.0, 1.0, 1.0};

// Non-analytic terms 40-42 (their beta is not the Gaussian one).
inline constexpr double a[3] = {3.5, 3.5, 3.0};
inline constexpr double b[3] = {0.875, 0.925, 0.875};
inline constexpr double betaNA[3] = {0.3, 0.3, 0.3};
inline constexpr double A[3] = {0.7, 0.7, 0.7};
inline constexpr double B[3] = {0.3, 0.3, 1.0};
inline constexpr double C[3] = {10.0, 10.0, 12.5};
inline constexpr double D[3] = {275.0, 275.0, 275.0};

}  // namespace ResidualCoefficients
}  // namespace Globals
