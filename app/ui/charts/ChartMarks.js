.pragma library

// Axis marks on steps of 1, 2 or 5 times a power of ten: the smallest such step that needs at most
// `desired` steps to cover `span`, and at least `minimumStep` (1 for counts, which have no halves).
function niceStep(span, desired, minimumStep) {
    const wanted = Math.max(1, desired)
    const magnitude = Math.pow(10, Math.floor(Math.log10(span / wanted)))
    let step = magnitude
    for (const factor of [1, 2, 5, 10]) {
        step = factor * magnitude
        if (span / step <= wanted)
            break
    }
    return Math.max(step, minimumStep || 0)
}

// Marks from 0 up to the first step at or above `largest`. Nothing to show still gives 0 and 1.
function zeroBasedMarks(largest, desired, minimumStep) {
    if (!(largest > 0) || !isFinite(largest))
        return [0, 1]
    const step = niceStep(largest, desired, minimumStep)
    const count = Math.ceil(largest / step - 1e-9)
    const result = []
    for (let i = 0; i <= count; ++i)
        result.push(i * step)
    return result
}

// Marks covering `low` … `high` without forcing zero in: from the step at or below `low` to the step at or
// above `high`. A flat series gets one step around its value.
function spanMarks(low, high, desired) {
    if (!isFinite(low) || !isFinite(high))
        return [0, 1]
    if (high - low < 1e-9) {
        const step = niceStep(Math.max(Math.abs(high), 1), desired)
        const base = Math.floor(low / step) * step
        return [base, base + step]
    }
    const step = niceStep(high - low, desired)
    const first = Math.floor(low / step + 1e-9)
    const last = Math.ceil(high / step - 1e-9)
    const result = []
    for (let i = first; i <= last; ++i)
        result.push(i * step)
    return result
}

// The SVG path of a monotone cubic through the points (xs ascending), so that the curve never overshoots a
// measured value; every speed chart draws its line with it. Fewer than two points give no path.
function monotonePath(xs, ys) {
    const n = xs.length
    if (n < 2)
        return ""
    const slopes = []
    for (let i = 0; i < n - 1; ++i)
        slopes.push((ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i] || 1))
    const tangents = [slopes[0]]
    for (let i = 1; i < n - 1; ++i)
        tangents.push(slopes[i - 1] * slopes[i] <= 0 ? 0 : 2 / (1 / slopes[i - 1] + 1 / slopes[i]))
    tangents.push(slopes[n - 2])
    let path = "M " + xs[0] + " " + ys[0]
    for (let i = 0; i < n - 1; ++i) {
        const third = (xs[i + 1] - xs[i]) / 3
        path += " C " + (xs[i] + third) + " " + (ys[i] + tangents[i] * third) + " "
              + (xs[i + 1] - third) + " " + (ys[i + 1] - tangents[i + 1] * third) + " "
              + xs[i + 1] + " " + ys[i + 1]
    }
    return path
}
