// Residual part of the reduced Helmholtz energy of carbon dioxide and its
// first and second partial derivatives in tau and delta.
//
// Every term is written as n * U(delta) * V(tau) * W(delta, tau) and its six
// contributions follow from the derivatives of the three factors. Each call
// adds all six sums of all 42 terms and returns the selected one. Only the
// power and exponential factors skip the derivative orders the selected
// quantity does not need; the Gaussian and non-analytic factors are always
// evaluated whole, and the other sums then mean nothing.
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

// The highest derivative of the one-variable factors in delta and in tau that
// a quantity needs; derivatives above it are left 0, the others computed as
// always, so every quantity keeps its value to the last bit while a pressure
// (d/ddelta only) skips most powers.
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

// x^k with its derivatives k x^(k-1) and k (k-1) x^(k-2), up to `order`.
Factor1 PowerFactor(double x, double k, int order) {
  return {std::pow(x, k), order >= 1 ? k * std::pow(x, k - 1) : 0,
          order >= 2 ? k * (k - 1) * std::pow(x, k - 2) : 0};
}

// delta^d exp(-delta^c) with its derivatives in delta, up to `order`.
Factor1 ExponentialFactor(double delta, double d, double c, int order) {
  const double e = std::exp(-std::pow(delta, c));
  return {std::pow(delta, d) * e,
          order >= 1 ? (d * std::pow(delta, d - 1) - c * std::pow(delta, c + d - 1)) * e : 0,
          order >= 2 ? (d * (d - 1) * std::pow(delta, d - 2) -
                        c * (c + 2 * d - 1) * std::pow(delta, c + d - 2) +
                        c * c * std::pow(delta, 2 * c + d - 2)) *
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
Factor2 NonAnalyticFactor(int k, double tau, double delta) {
  const double a = rc::a[k], b = rc::b[k], A = rc::A[k], B = rc::B[k], C = rc::C[k], D = rc::D[k];
  const double q = 1 / rc::betaNA[k];
  const double dm1 = delta - 1;
  const double tm1 = tau - 1;
  const double x = std::fabs(dm1);
  const double s = dm1 > 0 ? 1.0 : (dm1 < 0 ? -1.0 : 0.0);

  const double theta = (1 - tau) + A * std::pow(x, q);
  const double thetaD = A * q * s * std::pow(x, q - 1);
  const double thetaDD = A * q * (q - 1) * std::pow(x, q - 2);

  const double dist = theta * theta + B * std::pow(x, 2 * a);
  const double distD = 2 * theta * thetaD + 2 * a * B * s * std::pow(x, 2 * a - 1);
  const double distDD =
      2 * thetaD * thetaD + 2 * theta * thetaDD + 2 * a * B * (2 * a - 1) * std::pow(x, 2 * a - 2);
  const double distT = -2 * theta;
  const double distTT = 2;
  const double distDT = -2 * thetaD;

  const double F = std::pow(dist, b);
  const double f1 = b * std::pow(dist, b - 1);
  const double f2 = b * (b - 1) * std::pow(dist, b - 2);
  const double FD = DeltaPowerTimes(f1, distD);
  const double FDD = DeltaPowerTimes(f1, distDD) + DeltaPowerTimes(f2, distD * distD);
  const double FT = DeltaPowerTimes(f1, distT);
  const double FTT = DeltaPowerTimes(f1, distTT) + DeltaPowerTimes(f2, distT * distT);
  const double FDT = DeltaPowerTimes(f1, distDT) + DeltaPowerTimes(f2, distD * distT);

  const double psi = std::exp(-C * dm1 * dm1 - D * tm1 * tm1);
  const double psiD = -2 * C * dm1 * psi;
  const double psiDD = (4 * C * C * dm1 * dm1 - 2 * C) * psi;
  const double psiT = -2 * D * tm1 * psi;
  const double psiTT = (4 * D * D * tm1 * tm1 - 2 * D) * psi;
  const double psiDT = 4 * C * D * dm1 * tm1 * psi;

  return {F * psi,
          FD * psi + F * psiD,
          FDD * psi + 2 * FD * psiD + F * psiDD,
          FT * psi + F * psiT,
          FTT * psi + 2 * FT * psiT + F * psiTT,
          FDT * psi + FD * psiT + FT * psiD + F * psiDT};
}

// Adds the six contributions of one term n U V W, then passes the yield point.
void AddTerm(double (&sum)[kQuantityCount], double n, const Factor1& U, const Factor1& V,
             const Factor2& W) {
  sum[kPhi] += n * U.f * V.f * W.f;
  sum[kPhiT] += n * (U.f * V.d1 * W.f + U.f * V.f * W.ft);
  sum[kPhiTT] += n * (U.f * V.d2 * W.f + U.f * V.f * W.ftt + 2 * U.f * V.d1 * W.ft);
  sum[kPhiD] += n * (U.d1 * V.f * W.f + U.f * V.f * W.fd);
  sum[kPhiDD] += n * (U.d2 * V.f * W.f + U.f * V.f * W.fdd + 2 * U.d1 * V.f * W.fd);
  sum[kPhiDT] +=
      n * (U.d1 * V.d1 * W.f + U.d1 * V.f * W.ft + U.f * V.d1 * W.fd + U.f * V.f * W.fdt);
  Yield();
}

}  // namespace

double Span_Residual(std::int64_t selector, double tau, double delta) {
  if (!(tau > 0 && delta > 0)) return 0;

  // Only the selected quantity is returned: the other sums may use
  // derivatives left 0 and mean nothing.
  const Orders o = OrdersOf(selector);
  double sum[kQuantityCount] = {0, 0, 0, 0, 0, 0};
  int i = 1;
  for (; i < rc::FirstExponential; ++i)
    AddTerm(sum, rc::n[i], PowerFactor(delta, rc::d[i], o.delta),
            PowerFactor(tau, rc::t[i], o.tau), kUnit2);
  for (; i < rc::FirstGaussian; ++i)
    AddTerm(sum, rc::n[i], ExponentialFactor(delta, rc::d[i], rc::c[i], o.delta),
            PowerFactor(tau, rc::t[i], o.tau), kUnit2);
  for (; i < rc::FirstNonAnalytic; ++i)
    AddTerm(sum, rc::n[i], PowerFactor(delta, rc::d[i], o.delta),
            PowerFactor(tau, rc::t[i], o.tau), GaussianFactor(i - rc::FirstGaussian, tau, delta));
  for (; i <= rc::TermCount; ++i)
    AddTerm(sum, rc::n[i], Factor1{delta, 1, 0}, kUnit1,
            NonAnalyticFactor(i - rc::FirstNonAnalytic, tau, delta));

  if (selector < 0 || selector >= kQuantityCount) return 0;
  return sum[selector];
}

}  // namespace Globals
