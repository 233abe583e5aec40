/*
 * Blends each themed colour from a light and a dark value at m_darkness; the accents and the
 * shadow are fixed. followTheme() starts an animation whose steps go to setDarkness(), which
 * stores the value and emits paletteChanged so that bindings read the colours again. create()
 * hands QML the instance registered with setInstance(), which must therefore be called first.
 */
#include "liquid_glass.h"

#include <QEasingCurve>
#include <QJSEngine>

namespace moravel {

namespace {

LiquidGlass *g_instance = nullptr;

QColor white(qreal opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}
QColor black(qreal opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(opacity));
}
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

LiquidGlass::LiquidGlass(const ThemeChoice &theme, QObject *parent)
    : QObject(parent), m_theme(theme), m_darkness(theme.isDark() ? 1.0 : 0.0)
{
    m_animation.setDuration(kThemeAnimationMs);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setDarkness(value.toReal()); });
}

LiquidGlass::~LiquidGlass()
{
    // Only the registered palette clears the pointer; the end of another instance leaves it in
    // place.
    if (g_instance == this)
        g_instance = nullptr;
}

LiquidGlass *LiquidGlass::create(QQmlEngine *, QJSEngine *)
{
    // The root owns the palette; the engine must not delete it with itself.
    if (g_instance)
        QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
    return g_instance;
}

void LiquidGlass::setInstance(LiquidGlass *palette)
{
    g_instance = palette;
}

void LiquidGlass::followTheme()
{
    // Emitted on every call, even when the colours are already at the target and no fade starts.
    emit darkChanged();
    const qreal target = isDark() ? 1.0 : 0.0;
    const bool fading = m_animation.state() == QAbstractAnimation::Running;
    // During a fade the end value counts, not the current one: at 0.4 on the way to 1, a repeated
    // call for dark lets the fade run on, while a call for light turns back from 0.4 to 0.
    if ((fading ? m_animation.endValue().toReal() : m_darkness) == target)
        return;
    // Starting from wherever a running change has got to keeps quick toggles smooth.
    m_animation.stop();
    m_animation.setStartValue(m_darkness);
    m_animation.setEndValue(target);
    m_animation.start();
}

void LiquidGlass::setDarkness(qreal darkness)
{
    // qFuzzyCompare is relative and unreliable near 0, which is the light theme's value, so both
    // sides are shifted by 1.
    if (qFuzzyCompare(darkness + 1, m_darkness + 1))
        return;
    m_darkness = darkness;
    emit paletteChanged();
}

QColor LiquidGlass::textPrimary() const
{
    return pick(argb(0xFF1A1A2E), white(0.92));
}
QColor LiquidGlass::textSecondary() const
{
    return pick(argb(0xFF4A4A68), white(0.55));
}
QColor LiquidGlass::textTertiary() const
{
    return pick(argb(0xFF7A7A98), white(0.35));
}
QColor LiquidGlass::border() const
{
    return pick(black(0.1), white(0.12));
}
QColor LiquidGlass::surface() const
{
    return pick(argb(0xFFF3F2F8), white(0.06));
}
QColor LiquidGlass::surfaceHover() const
{
    return pick(argb(0xFFEAE8F2), white(0.1));
}
QColor LiquidGlass::highlight() const
{
    // Here only the alpha fades: at darkness 0.5 it is 1 + (0.04 - 1) * 0.5 = 0.52.
    return pick(white(1), white(0.04));
}
QColor LiquidGlass::track() const
{
    return pick(black(0.1), white(0.14));
}
QColor LiquidGlass::background() const
{
    return pick(argb(0xFFF5F4FA), argb(0xFF0A0A14));
}
QColor LiquidGlass::popupBackground() const
{
    return pick(white(1), argb(0xFF1A1A2E));
}
QColor LiquidGlass::panelFill() const
{
    return pick(argb(0xFFFFFFFE), white(0.06));
}
// The toolkit's stock snack bar: an inverted surface of the violet scheme.
QColor LiquidGlass::messageBackground() const
{
    return pick(argb(0xFF313033), argb(0xFFE6E1E5));
}
QColor LiquidGlass::messageText() const
{
    return pick(argb(0xFFF4EFF4), argb(0xFF313033));
}
QColor LiquidGlass::gradientCenter() const
{
    return pick(argb(0xFFE4DEFF), argb(0xFF1A1440));
}

QColor LiquidGlass::accent()
{
    return argb(0xFF8B7BF7);
}
QColor LiquidGlass::accentGreen()
{
    return argb(0xFF5BC4A8);
}
QColor LiquidGlass::accentRed()
{
    return argb(0xFFE85D75);
}
QColor LiquidGlass::onAccent()
{
    return white(1);
}
QColor LiquidGlass::lightShadow()
{
    return black(0.06);
}

QColor LiquidGlass::alpha(const QColor &color, qreal opacity)
{
    QColor result = color;
    // The old alpha is replaced, not multiplied: a colour at 0.5 given 0.15 ends at 0.15.
    result.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return result;
}

QColor LiquidGlass::mix(const QColor &from, const QColor &to, qreal t)
{
    // The ends return their colour exactly, and a `t` outside 0..1 cannot push a channel out of
    // range.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    const auto lerp = [t](float a, float b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

} // namespace moravel
