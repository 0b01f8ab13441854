// Draws the twenty pictures of the calculator (the formula pictures, the start
// banner and the two phase pictures) at the sizes their canvases have and
// writes them as JPEG files.
//
// Regenerate: cmake --build <build> --target make_pictures &&
//   QT_QPA_PLATFORM=offscreen <build>/tools/make_pictures resources/pictures
//
// Formulas are set with a small box layout (rows, scripts, fractions, roots,
// parentheses, a sum with limits) in Liberation Serif, the largest size from
// 20 pixels down that fits the canvas.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---- Boxes --------------------------------------------------------------------

struct Box {
  // w is the advance width; asc and desc are positive distances above and below the baseline, so
  // height is their sum.
  double w = 0, asc = 0, desc = 0;
  // The default draw paints nothing, so a space box takes room and leaves it blank.
  std::function<void(QPainter&, double x, double base)> draw = [](QPainter&, double, double) {};
  double height() const { return asc + desc; }
};

QFont mathFont(double px, bool italic) {
  QFont f(QStringLiteral("Liberation Serif"));
  // The pixel size is rounded to the nearest whole number and is at least 1: a script size of 4.76
  // becomes 5, and 0.3 becomes 1.
  f.setPixelSize(std::max(1, static_cast<int>(px + 0.5)));
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// The sans face is used for the banner and the phase words; formulas use the serif face above.
QFont textFont(double px, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(px + 0.5)));
  f.setBold(bold);
  return f;
}

Box textBox(const QString& s, const QFont& f) {
  const QFontMetricsF m(f);
  Box b;
  // The width is the advance, not the ink, so boxes in a row meet where the text itself would
  // continue.
  b.w = m.horizontalAdvance(s);
  // Tight vertical extent of what is written, so scripts sit close.
  const QRectF r = m.tightBoundingRect(s);
  // The ascent is at least the x-height, so a low glyph such as "−" or "," still gives scripts and
  // fractions an ordinary height to work from.
  b.asc = std::max(-r.top(), m.xHeight());
  // Clamped at 0 for glyphs that lie wholly above the baseline.
  b.desc = std::max(r.bottom(), 0.0);
  // The string and font are captured by value, so the drawing works after the caller's temporaries
  // are gone.
  b.draw = [s, f](QPainter& p, double x, double base) {
    p.setFont(f);
    p.drawText(QPointF(x, base), s);
  };
  return b;
}

// Italic variable and upright text in the formula face.
Box v(const QString& s, double px) { return textBox(s, mathFont(px, true)); }
Box t(const QString& s, double px) { return textBox(s, mathFont(px, false)); }

// Widths add up, and ascent and descent take the largest of the parts; for example, parts 5 and 8
// wide drawn at x 10 start at 10 and 15.
Box row(std::vector<Box> parts) {
  Box b;
  for (const Box& p : parts) {
    b.w += p.w;
    b.asc = std::max(b.asc, p.asc);
    b.desc = std::max(b.desc, p.desc);
  }
  // The parts are copied into the lambda, so a row built from temporaries can still be drawn
  // later.
  b.draw = [parts](QPainter& p, double x, double base) {
    for (const Box& part : parts) {
      part.draw(p, x, base);
      x += part.w;
    }
  };
  return b;
}

Box space(double w) {
  Box b;
  b.w = w;
  return b;
}

// An operator with a little room on both sides.
Box op(const QString& s, double px) { return row({space(px * 0.22), t(s, px), space(px * 0.22)}); }

// base with a subscript and/or a superscript (either may be empty).
Box scripts(const Box& base, const Box* sub, const Box* sup, double px) {
  // The superscript rises at least 0.42 px, or more over a tall base: with px 20 and a base ascent
  // of 14 the rise is max(8.4, 10) = 10.
  const double supRise = std::max(px * 0.42, base.asc - px * 0.2);
  const double subDrop = px * 0.26;
  Box b;
  // Subscript and superscript share one column as wide as the wider of them, plus 0.05 px.
  const double sw = std::max(sub ? sub->w : 0.0, sup ? sup->w : 0.0);
  b.w = base.w + sw + px * 0.05;
  b.asc = std::max(base.asc, sup ? supRise + sup->asc : 0.0);
  b.desc = std::max(base.desc, sub ? subDrop + sub->desc : 0.0);
  // sub and sup point at the caller's arguments, so copies are taken for the lambda, which
  // outlives the call.
  const Box bs = base;
  const Box sb = sub ? *sub : Box();
  const Box sp = sup ? *sup : Box();
  const bool hasSub = sub, hasSup = sup;
  b.draw = [=](QPainter& p, double x, double y) {
    bs.draw(p, x, y);
    // The superscript starts 0.03 px further right than the subscript.
    if (hasSup) sp.draw(p, x + bs.w + px * 0.03, y - supRise);
    if (hasSub) sb.draw(p, x + bs.w, y + subDrop);
  };
  return b;
}

Box sub(const Box& base, const Box& s, double px) { return scripts(base, &s, nullptr, px); }
Box sup(const Box& base, const Box& s, double px) { return scripts(base, nullptr, &s, px); }

// Scripts are 0.68 of the size: 20 px gives 13.6, which mathFont rounds to 14.
double scriptSize(double px) { return px * 0.68; }

// φ with its superscript (° or r) and its subscript of derivatives.
Box phi(const char* which, const QString& derivatives, double px) {
  const double s = scriptSize(px);
  const Box up = t(QString::fromUtf8(which), s);
  // With no derivatives, φ carries only its superscript.
  if (derivatives.isEmpty()) return sup(v(QStringLiteral("φ"), px), up, px);
  const Box down = v(derivatives, s);
  return scripts(v(QStringLiteral("φ"), px), &down, &up, px);
}

Box frac(const Box& num, const Box& den, double px) {
  // axis is the height of the rule above the baseline; the numerator sits gap above it and the
  // denominator gap below. At px 20: axis 6, gap 2, pad 2.4, so asc = 8 plus the numerator's
  // height.
  const double axis = px * 0.30, gap = px * 0.10, pad = px * 0.12;
  Box b;
  b.w = std::max(num.w, den.w) + 2 * pad;
  b.asc = axis + gap + num.height();
  // At px 20 the descent is the denominator's height minus 4, and never below 0.
  b.desc = std::max(0.0, -axis + gap + den.height());
  const double lw = std::max(1.0, px / 16.0);
  b.draw = [=](QPainter& p, double x, double y) {
    num.draw(p, x + (b.w - num.w) / 2, y - axis - gap - num.desc);
    den.draw(p, x + (b.w - den.w) / 2, y - axis + gap + den.asc);
    // The rule is inset by 0.4 pad at each end, so it is a little shorter than the box.
    p.fillRect(QRectF(x + pad * 0.4, y - axis - lw / 2, b.w - pad * 0.8, lw), Qt::black);
  };
  return b;
}

// Parentheses around a box: glyphs for a one-line content, drawn arcs for a tall one.
Box paren(const Box& inner, double px, const char* open = "(", const char* close = ")") {
  // Content no taller than 1.05 px uses the parenthesis glyphs; taller content, such as a
  // fraction, gets drawn arcs that reach 0.08 px beyond it at the top and bottom.
  if (inner.height() <= px * 1.05) return row({t(QString::fromUtf8(open), px), inner, t(QString::fromUtf8(close), px)});
  const double pw = px * 0.38, ext = px * 0.08;
  Box b;
  b.w = inner.w + 2 * pw;
  b.asc = inner.asc + ext;
  b.desc = inner.desc + ext;
  const double lw = std::max(1.0, px / 14.0);
  b.draw = [=](QPainter& p, double x, double y) {
    const double top = y - b.asc, bottom = y + b.desc;
    QPainterPath left, right;
    left.moveTo(x + pw * 0.8, top);
    // Each arc runs from top to bottom with its control point near the outer edge, so it bows
    // outward.
    left.quadTo(x + pw * 0.05, (top + bottom) / 2, x + pw * 0.8, bottom);
    right.moveTo(x + b.w - pw * 0.8, top);
    right.quadTo(x + b.w - pw * 0.05, (top + bottom) / 2, x + b.w - pw * 0.8, bottom);
    // The pen and brush are restored before the inner box draws, so they do not carry over into
    // its drawing.
    p.save();
    p.setPen(QPen(Qt::black, lw));
    p.setBrush(Qt::NoBrush);
    p.drawPath(left);
    p.drawPath(right);
    p.restore();
    inner.draw(p, x + pw, y);
  };
  return b;
}

Box root(const Box& inner, double px) {
  // hook is the width of the sign's slanted part; gap is the room between the sign and the
  // content.
  const double lw = std::max(1.0, px / 15.0), gap = px * 0.12, hook = px * 0.55;
  Box b;
  b.w = inner.w + hook + gap;
  b.asc = inner.asc + gap + lw;
  b.desc = inner.desc + gap * 0.5;
  b.draw = [=](QPainter& p, double x, double y) {
    const double top = y - b.asc + lw / 2, bottom = y + b.desc;
    p.save();
    p.setPen(QPen(Qt::black, lw, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPolygonF sign;
    // The sign starts 35% of the box height above the bottom, ticks up to 42%, drops to the
    // bottom, climbs to the top, then runs over the content.
    sign << QPointF(x, bottom - (b.height()) * 0.35) << QPointF(x + hook * 0.3, bottom - b.height() * 0.42)
         << QPointF(x + hook * 0.6, bottom) << QPointF(x + hook, top) << QPointF(x + b.w, top);
    p.drawPolyline(sign);
    p.restore();
    inner.draw(p, x + hook + gap * 0.5, y);
  };
  return b;
}

// A capital sigma with the limits below and above.
Box sum(const QString& lower, const QString& upper, double px) {
  // Sigma is 1.35 times the size; the lower limit is italic and the upper one upright, both at
  // script size.
  const Box sigma = t(QStringLiteral("Σ"), px * 1.35);
  const Box lo = v(lower, scriptSize(px)), hi = t(upper, scriptSize(px));
  const double gap = px * 0.1;
  Box b;
  // The box is as wide as the widest of the sign and its limits, plus 0.15 px, and each of the
  // three is centred in it.
  b.w = std::max({sigma.w, lo.w, hi.w}) + px * 0.15;
  b.asc = sigma.asc + gap + hi.height();
  b.desc = sigma.desc + gap + lo.height();
  b.draw = [=](QPainter& p, double x, double y) {
    sigma.draw(p, x + (b.w - sigma.w) / 2, y);
    hi.draw(p, x + (b.w - hi.w) / 2, y - sigma.asc - gap - hi.desc);
    lo.draw(p, x + (b.w - lo.w) / 2, y + sigma.desc + gap + lo.asc);
  };
  return b;
}

// ---- Pictures -----------------------------------------------------------------------

QImage whiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

// The largest setting of `formula` that fits the canvas, centred.
QImage formulaPicture(int w, int h, const std::function<Box(double)>& formula) {
  QImage img = whiteImage(w, h);
  const double margin = 2;
  // Sizes from 20 down to 7 in steps of 0.5 are tried, 27 in all, and the first that fits inside
  // the 2-pixel margin is drawn.
  for (double px = 20; px >= 7; px -= 0.5) {
    const Box b = formula(px);
    if (b.w > w - 2 * margin || b.height() > h - 2 * margin) continue;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const double x = (w - b.w) / 2;
    // The box is centred vertically with the baseline at its top plus its ascent: h 38, height 30
    // and asc 20 put the base at 24.
    const double base = (h - b.height()) / 2 + b.asc;
    b.draw(p, x, base);
    return img;
  }
  // When no size fits, the white image comes back undrawn, and main still saves it.
  std::fprintf(stderr, "formula does not fit %dx%d\n", w, h);
  return img;
}

// Common pieces.
Box eq(double px) { return op(QStringLiteral("="), px); }
Box plus(double px) { return op(QStringLiteral("+"), px); }
Box minus(double px) { return op(QStringLiteral("−"), px); }
Box over(const QString& a, const QString& b, double px) { return frac(v(a, px), v(b, px), px); }
// δ followed by φ with superscript r and subscript δ.
Box deltaPhiRDelta(double px) { return row({v(QStringLiteral("δ"), px), phi("r", "δ", px)}); }
// τ(φ°τ + φrτ)
Box tauPhiTau(double px) {
  return row({v(QStringLiteral("τ"), px), paren(row({phi("°", "τ", px), plus(px), phi("r", "τ", px)}), px)});
}
Box subscripted(const QString& base, const QString& index, double px) {
  return sub(v(base, px), v(index, scriptSize(px)), px);
}
// (1 + δφrδ − δτφrδτ)²
Box cpNumerator(double px) {
  return sup(paren(row({t("1", px), plus(px), deltaPhiRDelta(px), minus(px), v(QStringLiteral("δτ"), px),
                        phi("r", QStringLiteral("δτ"), px)}),
                   px),
             t("2", scriptSize(px)), px);
}
// 1 + 2δφrδ + δ²φrδδ
Box cpDenominator(double px) {
  return row({t("1", px), plus(px), t("2", px), deltaPhiRDelta(px), plus(px),
              sup(v(QStringLiteral("δ"), px), t("2", scriptSize(px)), px), phi("r", QStringLiteral("δδ"), px)});
}
Box theta(double px) { return v(QStringLiteral("θ"), px); }
// Σ (i = 1..n) c_i θ^e_i
Box saturationSum(const QString& coeff, const QString& exponent, const char* n, double px) {
  const double s = scriptSize(px);
  // The exponent carries its own subscript i at 0.8 of script size, as in t with subscript i.
  const Box e = sub(v(exponent, s), v("i", s * 0.8), s);
  return row({sum(QStringLiteral("i=1"), QString::fromLatin1(n), px), space(px * 0.1),
              subscripted(coeff, "i", px), sup(theta(px), e, px)});
}
Box thetaDefinition(double px) {
  return row({theta(px), eq(px), t("1", px), minus(px), frac(v("T", px), subscripted("T", "c", px), px)});
}
Box lnOf(const Box& arg, double px) { return row({t("ln", px), space(px * 0.1), paren(arg, px)}); }

QImage tau1() {
  return formulaPicture(64, 38, [](double px) {
    return row({v(QStringLiteral("τ"), px), eq(px), frac(subscripted("T", "c", px), v("T", px), px)});
  });
}

QImage delta1() {
  return formulaPicture(68, 41, [](double px) {
    return row({v(QStringLiteral("δ"), px), eq(px),
                frac(v(QStringLiteral("ρ"), px), subscripted(QStringLiteral("ρ"), "c", px), px)});
  });
}

QImage pressure1() {
  return formulaPicture(165, 49, [](double px) {
    return row({v("p", px), eq(px), v(QStringLiteral("ρRT"), px),
                paren(row({t("1", px), plus(px), deltaPhiRDelta(px)}), px)});
  });
}

QImage fugacity1() {
  return formulaPicture(309, 48, [](double px) {
    return row({t("ln", px), space(px * 0.1), over("f", "p", px), eq(px), phi("r", "", px), plus(px),
                deltaPhiRDelta(px), minus(px), lnOf(row({t("1", px), plus(px), deltaPhiRDelta(px)}), px)});
  });
}

QImage helmholtz1() {
  return formulaPicture(198, 39, [](double px) {
    const Box args = paren(v(QStringLiteral("δ,τ"), px), px);
    return row({frac(row({v("a", px), paren(v(QStringLiteral("T,ρ"), px), px)}), v("RT", px), px), eq(px),
                phi("°", "", px), args, plus(px), phi("r", "", px), args});
  });
}

QImage enthalpy1() {
  return formulaPicture(336, 49, [](double px) {
    return row({over("h", "RT", px), eq(px), t("1", px), plus(px), tauPhiTau(px), plus(px), deltaPhiRDelta(px)});
  });
}

QImage entropy1() {
  return formulaPicture(296, 47, [](double px) {
    return row({over("s", "R", px), eq(px), tauPhiTau(px), minus(px), phi("°", "", px), minus(px), phi("r", "", px)});
  });
}

QImage energy1() {
  return formulaPicture(220, 49, [](double px) { return row({over("u", "RT", px), eq(px), tauPhiTau(px)}); });
}

QImage cv1() {
  return formulaPicture(258, 46, [](double px) {
    return row({frac(subscripted("c", "v", px), v("R", px), px), eq(px), t(QStringLiteral("−"), px),
                sup(v(QStringLiteral("τ"), px), t("2", scriptSize(px)), px),
                paren(row({phi("°", QStringLiteral("ττ"), px), plus(px), phi("r", QStringLiteral("ττ"), px)}), px)});
  });
}

QImage cp1() {
  return formulaPicture(271, 47, [](double px) {
    return row({frac(subscripted("c", "p", px), v("R", px), px), eq(px),
                frac(subscripted("c", "v", px), v("R", px), px), plus(px),
                frac(cpNumerator(px), cpDenominator(px), px)});
  });
}

QImage cp2() {
  return formulaPicture(447, 50, [](double px) {
    return row({frac(subscripted("c", "p", px), v("R", px), px), eq(px), t(QStringLiteral("−"), px),
                sup(v(QStringLiteral("τ"), px), t("2", scriptSize(px)), px),
                paren(row({phi("°", QStringLiteral("ττ"), px), plus(px), phi("r", QStringLiteral("ττ"), px)}), px),
                plus(px), frac(cpNumerator(px), cpDenominator(px), px)});
  });
}

QImage joule1() {
  return formulaPicture(82, 45, [](double px) {
    const Box partial = frac(v(QStringLiteral("∂T"), px), v(QStringLiteral("∂p"), px), px);
    return row({v(QStringLiteral("μ"), px), eq(px), sub(paren(partial, px), v("h", scriptSize(px)), px)});
  });
}

QImage sound1() {
  return formulaPicture(95, 58, [](double px) {
    const Box partial = frac(v(QStringLiteral("∂p"), px), v(QStringLiteral("∂ρ"), px), px);
    return row({v("w", px), eq(px), root(sub(paren(partial, px), v("s", scriptSize(px)), px), px)});
  });
}

QImage gibbs1() {
  return formulaPicture(83, 41, [](double px) {
    return row({v("g", px), eq(px), v("h", px), minus(px), v("Ts", px)});
  });
}

QImage sat1() {
  return formulaPicture(264, 53, [](double px) {
    // A comma and a wide space separate the saturation sum from the definition of θ on the same
    // line.
    return row({t("ln", px), space(px * 0.1), frac(subscripted("p", QStringLiteral("σ"), px), subscripted("p", "c", px), px),
                eq(px), frac(subscripted("T", "c", px), v("T", px), px), saturationSum("a", "t", "4", px),
                t(",", px), space(px * 0.6), thetaDefinition(px)});
  });
}

QImage sat2() {
  return formulaPicture(226, 53, [](double px) {
    return row({t("ln", px), space(px * 0.1),
                frac(v(QStringLiteral("ρ′"), px), subscripted(QStringLiteral("ρ"), "c", px), px), eq(px),
                saturationSum("b", "u", "4", px), space(px * 0.3),
                t(QStringLiteral("(liquid)"), scriptSize(px))});
  });
}

QImage sat3() {
  return formulaPicture(232, 56, [](double px) {
    return row({t("ln", px), space(px * 0.1),
                frac(v(QStringLiteral("ρ″"), px), subscripted(QStringLiteral("ρ"), "c", px), px), eq(px),
                saturationSum("c", "v", "5", px), space(px * 0.3),
                t(QStringLiteral("(vapour)"), scriptSize(px))});
  });
}

// The banner of the start window: a plain molecule sign, the product name and
// the fluid, with a rule along the bottom edge that continues the window's line.
QImage logo10() {
  const int w = 354, h = 74;
  QImage img = whiteImage(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // O=C=O
  const double cy = 34, r = 9;
  const QColor grey(90, 90, 90);
  p.setPen(QPen(grey, 2));
  p.drawLine(QPointF(22, cy - 3), QPointF(58, cy - 3));
  p.drawLine(QPointF(22, cy + 3), QPointF(58, cy + 3));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(200, 200, 200));
  p.drawEllipse(QPointF(16, cy), r, r);
  p.drawEllipse(QPointF(64, cy), r, r);
  p.setBrush(QColor(70, 70, 70));
  p.drawEllipse(QPointF(40, cy), r + 1, r + 1);
  p.setPen(Qt::black);
  p.setFont(textFont(30, true));
  p.drawText(QPointF(88, 38), QStringLiteral("Tarvik Velt"));
  p.setFont(textFont(15));
  const QString fluid = QStringLiteral("pure CO");
  p.drawText(QPointF(90, 60), fluid);
  // The "2" is placed after the measured advance of the fluid text, 4 pixels lower and in a
  // smaller font, as a subscript.
  const double fx = 90 + QFontMetricsF(textFont(15)).horizontalAdvance(fluid);
  p.setFont(textFont(10));
  p.drawText(QPointF(fx + 1, 64), QStringLiteral("2"));
  p.setFont(textFont(11));
  p.setPen(grey);
  p.drawText(QPointF(fx + 14, 60), QStringLiteral("thermodynamic properties"));
  // The 2-pixel rule fills the last two rows of the image.
  p.fillRect(0, h - 2, w, 2, Qt::black);
  return img;
}

// A small vessel drawn at the left, the phase word at the right.
QImage phasePicture(bool liquid) {
  const int w = 118, h = 43;
  QImage img = whiteImage(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF vessel(6, 4, 30, 35);
  const QColor fill(liquid ? QColor(120, 160, 215) : QColor(215, 230, 245));
  if (liquid) {
    // The liquid fills the vessel from 12 pixels below its top, with a darker surface line; the
    // vapour fills the whole vessel and gets bubble outlines.
    p.fillRect(QRectF(vessel.left(), vessel.top() + 12, vessel.width(), vessel.height() - 12), fill);
    p.setPen(QPen(QColor(40, 70, 130), 1));
    p.drawLine(QPointF(vessel.left(), vessel.top() + 12), QPointF(vessel.right(), vessel.top() + 12));
  } else {
    p.fillRect(vessel, fill);
    p.setPen(QPen(QColor(60, 90, 150), 1));
    p.setBrush(Qt::NoBrush);
    const QPointF bubbles[] = {{13, 12}, {24, 9}, {30, 18}, {17, 23}, {27, 30}, {12, 33}, {21, 36}};
    for (const QPointF& b : bubbles) p.drawEllipse(b, 2.6, 2.6);
  }
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  // The outline has three sides, so the vessel is drawn open at the top.
  QPainterPath outline;
  outline.moveTo(vessel.topLeft());
  outline.lineTo(vessel.bottomLeft());
  outline.lineTo(vessel.bottomRight());
  outline.lineTo(vessel.topRight());
  p.drawPath(outline);
  p.setPen(Qt::black);
  p.setFont(textFont(15));
  // The word is centred vertically in the area from x 42 to 2 pixels short of the right edge.
  p.drawText(QRectF(42, 0, w - 44, h), Qt::AlignVCenter | Qt::AlignLeft,
             liquid ? QStringLiteral("Liquid") : QStringLiteral("Vapour"));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // The QApplication has to exist before any font or painter is used.
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);
  // Each file is saved with the format given explicitly, so the mixed .jpg and .JPG suffixes do
  // not change the encoding.
  const std::pair<const char*, std::function<QImage()>> pictures[] = {
      {"tau1.jpg", tau1},           {"delta1.jpg", delta1},       {"pressure1.JPG", pressure1},
      {"fugacity1.JPG", fugacity1}, {"helmholtz1.JPG", helmholtz1}, {"enthalpy1.JPG", enthalpy1},
      {"entropy1.JPG", entropy1},   {"energy1.JPG", energy1},     {"cv1.JPG", cv1},
      {"cp1.JPG", cp1},             {"cp2.JPG", cp2},             {"joule.JPG", joule1},
      {"sound.JPG", sound1},        {"Logo10.jpg", logo10},       {"Liquid2.jpg", [] { return phasePicture(true); }},
      {"Vapour2.jpg", [] { return phasePicture(false); }},         {"gibbs.JPG", gibbs1},
      {"sat1.JPG", sat1},           {"sat2.JPG", sat2},           {"sat3.JPG", sat3}};
  int failures = 0;
  for (const auto& [name, make] : pictures) {
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    // JPEG quality 95; only a failed write counts as a failure.
    if (!make().save(path, "JPG", 95)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
    }
  }
  // The exit code is 1 when any file could not be written; a formula that did not fit is still
  // saved and is not counted.
  return failures ? 1 : 0;
}
