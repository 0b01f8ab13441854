// Residual part of the reduced Helmholtz energy of carbon dioxide and its
// first and second partial derivatives in tau and delta.
//
// Every term is written as n * U(delta) * V(tau) * W(delta, tau) and its six
// contributions follow from the derivatives of the three factors. Each call
// sums the selected quantity over all 42 terms. The power, exponential and
// non-analytic factors skip the derivative orders the quantity does not need;
// the Gaussian factors are always evaluated whole.
#include <cmath>

#include "eos/Globals.h"
#include "eos/ResidualCoefficients.h"

namespace Globals {

namespace {

namespace rc = ResidualCoefficients;

// A factor of one variable: value, first and second derivative.
struct Factor1 {
  double f, d1, d2;
};

// A factor of delta and tau: value and the derivatives in delta (d), tau (t).
struct Factor2 {
  double f, fd, fdd, ft, ftt, fdt;
};

constexpr Factor1 kUnit1{1, 0, 0};
constexpr Factor2 kUnit2{1, 0, 0, 0, 0, 0};

enum Quantity { kPhi, kPhiT, kPhiTT, kPhiD, kPhiDD, kPhiDT, kQuantityCount };
// The selector of Span_Residual indexes the sums in this order, the one its
// declaration in Globals.h documents.
static_assert(kPhi == 0 && kPhiT == 1 && kPhiTT == 2 && kPhiD == 3 && kPhiDD == 4 && kPhiDT == 5 &&
                  kQuantityCount == 6,
              "Span_Residual's selectors: 0 value, 1 d/dtau, 2 d2/dtau2, 3 d/ddelta, "
              "4 d2/ddelta2, 5 d2/ddelta dtau");

// The highest derivative in delta and in tau that a quantity needs; the
// factors leave derivatives above it 0 and compute the others as always, so
// every quantity keeps its value to the last bit while a pressure (d/ddelta
// only) skips most powers.
struct Orders {
  int delta, tau;
};

Orders OrdersOf(std::int64_t selector) {
  switch (selector) {
    case kPhiT: return {0, 1};
    case kPhiTT: return {0, 2};
    case kPhiD: return {1, 0};
    case kPhiDD: return {2, 0};
    case kPhiDT: return {1, 1};
    default: return {0, 0};
  }
}

// Values of a function of an exponent, each computed once: a short list of
// the exponents met, searched in order. Past N exponents a value is computed
// again each time it is asked for.
template <int N>
class ExponentMemo {
 public:
  void Clear() { count_ = 0; }

  template <typename Compute>
  double operator()(double exponent, const Compute& compute) {
    for (int i = 0; i < count_; ++i)
      if (exponent_[i] == exponent) return value_[i];
    const double value = compute(exponent);
    if (count_ < N) {
      exponent_[count_] = exponent;
      value_[count_] = value;
      ++count_;
    }
    return value;
  }

 private:
  int count_ = 0;
  double exponent_[N] = {};
  double value_[N] = {};
};

// The powers of one base, each exponent evaluated once: the terms share most
// of their exponents, and std::pow of the same base and exponent gives the
// same value, so every term keeps its value to the last bit. Whole exponents
// in [kLowestSlot, kHighestSlot] have a slot each, the few others a short list.
class Powers {
 public:
  explicit Powers(double base = 0) { Reset(base); }

  void Reset(double base) {
    base_ = base;
    for (bool& known : known_) known = false;
    others_.Clear();
  }
  // Resets to `base` unless it is the base already (exactly).
  void KeyOn(double base) {
    if (base_ != base) Reset(base);
  }

  double operator()(double exponent) {
    if (exponent >= kLowestSlot && exponent <= kHighestSlot) {
      const int slot = static_cast<int>(exponent);
      if (slot == exponent) {
        const int i = slot - kLowestSlot;
        if (!known_[i]) {
          value_[i] = std::pow(base_, exponent);
          known_[i] = true;
        }
        return value_[i];
      }
    }
    return others_(exponent, [this](double e) { return std::pow(base_, e); });
  }

 private:
  static constexpr int kLowestSlot = -2;
  static constexpr int kHighestSlot = 30;
  static constexpr int kSlots = kHighestSlot - kLowestSlot + 1;

  double base_ = 0;
  bool known_[kSlots] = {};
  double value_[kSlots] = {};
  ExponentMemo<16> others_;
};

// The powers of tau, kept from one call to the next for the same tau: a root
// search in the molar volume evaluates one temperature many times.
//
// This is the one thing the residual part keeps between calls, and a call's
// value still depends on its arguments alone, not on what was evaluated
// before it or by a yield hook during it:
// - it holds std::pow(tau, k) of the tau it is keyed on and nothing else, the
//   values a call computing afresh would get;
// - it is keyed on tau exactly (one ulp apart is another key), so a call never
//   reads another tau's powers;
// - it is per thread, so two threads never share it;
// - within one thread a yield hook may evaluate the residual at another tau
//   and re-key it, so a call re-keys it to its own tau after each of its yield
//   points: nothing it holds crosses a yield.
Powers& TauPowers(double tau) {
  thread_local Powers powers;
  powers.KeyOn(tau);
  return powers;
}

// exp(-delta^c) of the exponential terms, once per exponent c.
class NegativeExponentials {
 public:
  explicit NegativeExponentials(Powers& delta) : delta_(delta) {}

  double operator()(double c) {
    return memo_(c, [this](double e) { return std::exp(-delta_(e)); });
  }

 private:
  Powers& delta_;
  ExponentMemo<8> memo_;
};

// x^k with its derivatives k x^(k-1) and k (k-1) x^(k-2), up to `order`.
Factor1 PowerFactor(Powers& x, double k, int order) {
  return {x(k), order >= 1 ? k * x(k - 1) : 0, order >= 2 ? k * (k - 1) * x(k - 2) : 0};
}

// delta^d exp(-delta^c) with its derivatives in delta, up to `order`.
Factor1 ExponentialFactor(Powers& delta, NegativeExponentials& exponentials, double d, double c,
                          int order) {
  const double e = exponentials(c);
  return {delta(d) * e,
          order >= 1 ? (d * delta(d - 1) - c * delta(c + d - 1)) * e : 0,
          order >= 2 ? (d * (d - 1) * delta(d - 2) - c * (c + 2 * d - 1) * delta(c + d - 2) +
                        c * c * delta(2 * c + d - 2)) *
                           e
                     : 0};
}

// exp(-alpha (delta - eps)^2 - beta (tau - gamma)^2) with its derivatives.
Factor2 GaussianFactor(int k, double tau, double delta) {
  const double alpha = rc::alpha[k], beta = rc::beta[k];
  const double dd = delta - rc::epsilon[k];
  const double dt = tau - rc::gamma[k];
  const double e = std::exp(-alpha * dd * dd - beta * dt * dt);
  const double gd = -2 * alpha * dd;
  const double gt = -2 * beta * dt;
  return {e, gd * e, (gd * gd - 2 * alpha) * e, gt * e, (gt * gt - 2 * beta) * e, gd * gt * e};
}

// Product of a power of Delta with a negative exponent and one of its
// derivative factors. At the critical point Delta is 0, so the power is
// infinite while the factor is exactly 0; the product there takes its limit 0
// instead of 0 * inf = NaN. Everywhere else it is the plain product.
double DeltaPowerTimes(double deltaPower, double factor) {
  return factor == 0 ? 0 : deltaPower * factor;
}

// Delta^b psi of a non-analytic term, written with x = |delta - 1| so that
// every power of x has a positive exponent and nothing divides by delta - 1.
// `xPowers` holds the powers of x, which the three terms share. Derivatives
// above the orders are left 0; the others are computed as always.
Factor2 NonAnalyticFactor(int k, double tau, double delta, const Orders& o, Powers& xPowers) {
  const double a = rc::a[k], b = rc::b[k], A = rc::A[k], B = rc::B[k], C = rc::C[k], D = rc::D[k];
  const double q = 1 / rc::betaNA[k];
  const double dm1 = delta - 1;
  const double tm1 = tau - 1;
  const double s = dm1 > 0 ? 1.0 : (dm1 < 0 ? -1.0 : 0.0);
  const bool byDelta = o.delta >= 1, byDelta2 = o.delta >= 2;
  const bool byTau = o.tau >= 1, byTau2 = o.tau >= 2, mixed = byDelta && byTau;

  const double theta = (1 - tau) + A * xPowers(q);
  const double thetaD = byDelta ? A * q * s * xPowers(q - 1) : 0;
  const double thetaDD = byDelta2 ? A * q * (q - 1) * xPowers(q - 2) : 0;

  const double dist = theta * theta + B * xPowers(2 * a);
  const double distD = byDelta ? 2 * theta * thetaD + 2 * a * B * s * xPowers(2 * a - 1) : 0;
  const double distDD = byDelta2 ? 2 * thetaD * thetaD + 2 * theta * thetaDD +
                                       2 * a * B * (2 * a - 1) * xPowers(2 * a - 2)
                                 : 0;
  const double distT = -2 * theta;
  const double distTT = 2;
  const double distDT = -2 * thetaD;

  const double F = std::pow(dist, b);
  const double f1 = byDelta || byTau ? b * std::pow(dist, b - 1) : 0;
  const double f2 = byDelta2 || byTau2 || mixed ? b * (b - 1) * std::pow(dist, b - 2) : 0;
  const double FD = byDelta ? DeltaPowerTimes(f1, distD) : 0;
  const double FDD =
      byDelta2 ? DeltaPowerTimes(f1, distDD) + DeltaPowerTimes(f2, distD * distD) : 0;
  const double FT = byTau ? DeltaPowerTimes(f1, distT) : 0;
  const double FTT = byTau2 ? DeltaPowerTimes(f1, distTT) + DeltaPowerTimes(f2, distT * distT) : 0;
  const double FDT =
      mixed ? DeltaPowerTimes(f1, distDT) + DeltaPowerTimes(f2, distD * distT) : 0;

  const double psi = std::exp(-C * dm1 * dm1 - D * tm1 * tm1);
  const double psiD = -2 * C * dm1 * psi;
  const double psiDD = (4 * C * C * dm1 * dm1 - 2 * C) * psi;
  const double psiT = -2 * D * tm1 * psi;
  const double psiTT = (4 * D * D * tm1 * tm1 - 2 * D) * psi;
  const double psiDT = 4 * C * D * dm1 * tm1 * psi;

  return {F * psi,
          byDelta ? FD * psi + F * psiD : 0,
          byDelta2 ? FDD * psi + 2 * FD * psiD + F * psiDD : 0,
          byTau ? FT * psi + F * psiT : 0,
          byTau2 ? FTT * psi + 2 * FT * psiT + F * psiTT : 0,
          mixed ? FDT * psi + FD * psiT + FT * psiD + F * psiDT : 0};
}

// One term's contribution n U V W to the selected quantity (0 for a selector
// outside 0 to 5).
double Contribution(std::int64_t selector, double n, const Factor1& U, const Factor1& V,
                    const Factor2& W) {
  switch (selector) {
    case kPhi: return n * U.f * V.f * W.f;
    case kPhiT: return n * (U.f * V.d1 * W.f + U.f * V.f * W.ft);
    case kPhiTT: return n * (U.f * V.d2 * W.f + U.f * V.f * W.ftt + 2 * U.f * V.d1 * W.ft);
    case kPhiD: return n * (U.d1 * V.f * W.f + U.f * V.f * W.fd);
    case kPhiDD: return n * (U.d2 * V.f * W.f + U.f * V.f * W.fdd + 2 * U.d1 * V.f * W.fd);
    case kPhiDT:
      return n * (U.d1 * V.d1 * W.f + U.d1 * V.f * W.ft + U.f * V.d1 * W.fd + U.f * V.f * W.fdt);
    default: return 0;
  }
}

}  // namespace

double Span_Residual(std::int64_t selector, double tau, double delta) {
  if (!(tau > 0 && delta > 0)) return 0;

  // Only the selected quantity is summed, from the derivatives it needs.
  const Orders o = OrdersOf(selector);
  Powers& tauPowers = TauPowers(tau);
  Powers deltaPowers(delta);
  NegativeExponentials exponentials(deltaPowers);
  Powers xPowers(std::fabs(delta - 1));
  double sum = 0;
  // Adds one term, then passes the yield point. Whatever the hook evaluated,
  // the store of this thread (tauPowers) holds this call's tau again before
  // the next term reads it.
  const auto add = [&](double n, const Factor1& U, const Factor1& V, const Factor2& W) {
    sum += Contribution(selector, n, U, V, W);
    Yield();
    tauPowers.KeyOn(tau);
  };
  int i = 1;
  for (; i < rc::FirstExponential; ++i)
    add(rc::n[i], PowerFactor(deltaPowers, rc::d[i], o.delta),
        PowerFactor(tauPowers, rc::t[i], o.tau), kUnit2);
  for (; i < rc::FirstGaussian; ++i)
    add(rc::n[i], ExponentialFactor(deltaPowers, exponentials, rc::d[i], rc::c[i], o.delta),
        PowerFactor(tauPowers, rc::t[i], o.tau), kUnit2);
  for (; i < rc::FirstNonAnalytic; ++i)
    add(rc::n[i], PowerFactor(deltaPowers, rc::d[i], o.delta),
        PowerFactor(tauPowers, rc::t[i], o.tau), GaussianFactor(i - rc::FirstGaussian, tau, delta));
  for (; i <= rc::TermCount; ++i)
    add(rc::n[i], Factor1{delta, 1, 0}, kUnit1,
        NonAnalyticFactor(i - rc::FirstNonAnalytic, tau, delta, o, xPowers));
  return sum;
}

}  // namespace Globals
