// Facade of the equation-of-state core of carbon dioxide (Span & Wagner 1996):
// fluid constants, the shared state of the calculator and every core function.
// Standard library only.
#pragma once

#include <cstdint>

namespace Globals {

// ---- Fluid constants ------------------------------------------------------
constexpr double CriticalTemperature = 304.1282;              // K
constexpr double CriticalPressure = 7.3773;                   // MPa
constexpr double CriticalMolarVolume = 94.11845633019675;     // cm3/mol (44009.79018 / 467.6)
constexpr double CriticalDensity = 467.6;                     // kg/m3
constexpr double TriplePointTemperature = 216.592;            // K
constexpr double TriplePointPressure = 0.51795;               // MPa
constexpr double GasConstant = 8.31451;                       // J/(mol K)
constexpr double MolarMass = 44.00979018;                     // g/mol
// A density in kg/m3 is this over the molar volume in cm3/mol (and back).
constexpr double MolarMassKgPerM3 = MolarMass * 1000;
constexpr double CelsiusOffset = 273.15;                      // K

// ---- Shared state of the run ------------------------------------------------
// One set for the whole run, written and read directly by every window.
extern double TempKelvin;        // K
extern double PresMPa;           // MPa
extern double MolarVol;          // cm3/mol
extern double MolarVolumes[7];   // cm3/mol, elements 0 and 1 used
extern double Fugacity[7];       // MPa, indexed like MolarVolumes
extern std::int64_t WindowChoice;

// Sets the shared state to its start values (numbers 0, both arrays all 0).
void InitSharedState();

// ---- Cooperative yield point -------------------------------------------------
// Long loops call Yield() once per pass. The hook is a no-op until the
// application installs its own.
//
// There is one hook for the whole process, not one per thread: the loops of
// every thread call it. Set it while no other thread runs a core function.
//
// Which core functions pass the yield point, and so enter the hook:
// - Span_Residual, 42 times a call, when tau > 0 and delta > 0;
// - the properties (Span_Pressure to Span_JouleThomson), through
//   Span_Residual, when T and Vm are finite and > 0;
// - Span_Volume, Span_Temperature, SaturationT, SaturationTOnCurve and
//   SaturationTV, once in every pass of their search, whatever the
//   arguments, and the first two through the pressures they evaluate too;
// - Function_LV, the equality searches and their start functions may too,
//   through the functions they call and at their own retries and passes.
// Span_Ideal, SaturationP, SaturationV and VolumeSearchStart never do.
//
// What a hook may call: the functions that write no shared state, that is
// Span_Ideal, Span_Residual, the properties, the inversions (Span_Volume,
// Span_Temperature, VolumeSearchStart) and the saturation correlations. None
// of their results depends on what a hook evaluates or on what was evaluated
// before. A hook that calls one of those that yield is entered again from
// inside it and must stop that recursion.
//
// What a hook must not call: anything that writes MolarVolumes, Fugacity or
// the other shared values, since the call the hook interrupts may be reading
// or writing them. What writes them:
// - Function_LV writes elements 0 and 1 of MolarVolumes and Fugacity when
//   T > 0 and p > 0;
// - FunctionLVOfPressure and FunctionLVOfTemperature only build a function;
//   calling that function calls Function_LV (and reads the elements it wrote);
// - the equality searches (FullStepEqualitySearch, HalfStepEqualitySearch)
//   write only through the function they are given, and their start
//   functions (PressureSearchStart, TemperatureSearchStart) only through the
//   Function_LV forms they call;
// - InitSharedState writes every shared value.
using YieldFunction = void (*)();
void SetYieldHook(YieldFunction hook);  // nullptr restores the no-op
void Yield();

// ---- Helmholtz energy ----------------------------------------------------------
// selector 0 value, 1 d/dtau, 2 d2/dtau2; 0 for other selectors or tau, delta <= 0.
double Span_Ideal(std::int64_t selector, double tau, double delta);
// selector 0 value, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, 4 d2/ddelta2, 5 d2/ddelta dtau.
double Span_Residual(std::int64_t selector, double tau, double delta);

// ---- Properties (T in K, Vm in cm3/mol, p in MPa) --------------------------------
double Span_Pressure(double T, double Vm);                 // MPa
double Span_Fugacity(double T, double p, double Vm);       // MPa
double Span_Helmholtz(double T, double Vm);                // J/mol
double Span_Entropy(double T, double Vm);                  // J/(mol K)
double Span_Energy(double T, double Vm);                   // J/mol
double Span_Enthalpy(double T, double Vm);                 // J/mol
double Span_Gibbs(double T, double Vm);                    // J/mol
double Span_Cv(double T, double Vm);                       // J/(mol K)
double Span_Cp(double T, double Vm);                       // J/(mol K)
double Span_Sound(double T, double Vm);                    // m/s
double Span_JouleThomson(double T, double Vm);             // K/MPa

// ---- Inversions of the equation of state (0 when the search fails) --------------
// A molar-volume root is a point where the pressure misses p by at most
// 1e-9 (|p| + R T / Vm).
double Span_Volume(double T, double p, double Vstart);       // cm3/mol
// A temperature root is a point where the pressure misses p by at most
// 1e-9 (|p| + R T / Vm), or, only where the search finds no such point, a
// point T > 0 at which the search's step test holds and p - Span_Pressure is
// finite at T (1 - 1e-12) and T (1 + 1e-12) and changes sign between them, so
// that the exact root lies within 1e-12 T (a steep isochore, dP/dT of
// thousands of MPa/K, cannot meet the pressure bound in double precision).
double Span_Temperature(double p, double Vm, double Tstart); // K

// Start of a molar-volume search at (T, p), which decides the root found.
// Below the critical temperature: the saturated liquid volume less `offset`
// above the saturation pressure (a liquid), else the saturated vapour volume
// plus `offset` (a vapour). Beyond it, by `supercritical`: IdealGas, R T / p,
// above the critical temperature (at it the saturation curve still decides);
// CriticalVolume, the critical molar volume, at and above it.
enum class SupercriticalStart { IdealGas, CriticalVolume };
double VolumeSearchStart(double T, double p, double offset, SupercriticalStart supercritical);

// ---- Auxiliary saturation correlations ---------------------------------------------
double SaturationP(double T);                        // MPa
double SaturationV(std::int64_t phase, double T);    // cm3/mol; phase 0 vapour, 1 liquid
// The search from 152.0641 K and 216.592 K with its step test alone, kept so
// for the starts it gives: below the triple-point pressure and for huge
// pressures it ends on a point that is no root, just below the critical
// pressure on the root of the continuation above the critical temperature.
double SaturationT(double p);                        // K
// The root of the vapour-pressure equation on the curve (216.592 to 304.1282 K)
// for a pressure from SaturationP(216.592) up to the critical pressure (304.1282 K
// exactly at 7.3773 MPa), or 0: the saturation temperature to show.
double SaturationTOnCurve(double p);                 // K
double SaturationTV(double Vm);                      // K

// ---- Liquid-vapour fugacity difference ------------------------------------------------
// fL - fV in MPa; writes elements 0 (liquid) and 1 (vapour) of MolarVolumes and Fugacity.
double Function_LV(double T, double p);

}  // namespace Globals
