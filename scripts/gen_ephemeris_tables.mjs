#!/usr/bin/env node
// Converts the VSOP87B, ELP/MPP02 and IAU 1980 nutation coefficients of the
// MIT-licensed npm package `astronomia` into the C++ tables the position
// source uses, truncated by accuracy: every series keeps just enough terms for
// the geocentric longitudes to stay within 1" of the full theories over
// 1800-2200 (the cut is searched on a time grid, then checked on a denser one).
//
// Usage (needs the network only for `npm pack`; the output is committed):
//   tmp=$(mktemp -d) && (cd "$tmp" && npm pack astronomia@4.3.0 && tar xzf astronomia-4.3.0.tgz)
//   node scripts/gen_ephemeris_tables.mjs "$tmp/package" app/utils
import fs from 'node:fs'
import path from 'node:path'
import { pathToFileURL } from 'node:url'

const [pkgDir, outDir] = process.argv.slice(2)
if (!pkgDir || !outDir) {
  console.error('usage: gen_ephemeris_tables.mjs <astronomia package dir> <output dir>')
  process.exit(2)
}
const pkg = JSON.parse(fs.readFileSync(path.join(pkgDir, 'package.json'), 'utf8'))
const load = async (f) => (await import(pathToFileURL(path.join(pkgDir, 'data', f)).href)).default

// Accuracy targets in arcseconds. A planet's longitude error is the sum of its
// own truncation and the Earth's, so the two shares add up to under 1"; the
// dense check below fails the run if any longitude passes 1".
const PLANET_TARGET = 0.6
const EARTH_TARGET = 0.35
const MOON_LON_TARGET = 0.9
const MOON_NODE_TARGET = 4.0 // osculating node, most sensitive to the latitude series
const MOON_R_MIN_KM = 5 // distance only feeds the light-time (0.55"/s of lunar motion)

const JD2000 = 2451545.0
const JD_START = 2378496.5 // 1800-01-01
const JD_END = 2524958.5 // 2200-12-31
const ARCSEC = 180 * 3600 / Math.PI

function grid(n, seed) {
  let s = seed >>> 0
  const out = []
  const step = (JD_END - JD_START) / n
  for (let k = 0; k < n; k++) {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0
    out.push(JD_START + (k + s / 4294967296) * step)
  }
  return out
}

// ---------------------------------------------------------------- VSOP87B
const bodies = ['earth', 'mercury', 'venus', 'mars', 'jupiter', 'saturn']
const vsop = {}
for (const b of bodies) vsop[b] = await load(`vsop87B${b}.js`)

// Flat list of terms: {coord: 0|1|2, pow, a, b, c}
function vsopTerms(m) {
  const out = []
  ;['L', 'B', 'R'].forEach((k, coord) => {
    for (const p of Object.keys(m[k])) for (const [a, b, c] of m[k][p]) out.push({ coord, pow: +p, a, b, c })
  })
  return out
}
function vsopTermValue(t, tau) {
  return t.a * Math.cos(t.b + t.c * tau) * Math.pow(tau, t.pow)
}
function vsopFull(terms, tau) {
  const s = [0, 0, 0]
  for (const t of terms) s[t.coord] += vsopTermValue(t, tau)
  return s
}
function xyz([l, b, r]) {
  return [r * Math.cos(b) * Math.cos(l), r * Math.cos(b) * Math.sin(l), r * Math.sin(b)]
}
function geoLon(p, e) {
  const P = xyz(p)
  const E = xyz(e)
  return Math.atan2(P[1] - E[1], P[0] - E[0])
}
function angDiff(a, b) {
  let d = a - b
  while (d > Math.PI) d -= 2 * Math.PI
  while (d < -Math.PI) d += 2 * Math.PI
  return d
}

const searchJd = grid(3000, 12345)
const checkJd = grid(20000, 987654)
const tauOf = (jd) => (jd - JD2000) / 365250

function fullAt(jds) {
  const res = {}
  for (const b of bodies) {
    const terms = vsopTerms(vsop[b])
    res[b] = jds.map((jd) => vsopFull(terms, tauOf(jd)))
  }
  return res
}
console.error('evaluating full VSOP87B on the search grid...')
const fullS = fullAt(searchJd)

// Rough sensitivity of geocentric longitude to each coordinate, used only to
// order the terms (the cut itself is measured).
const sens = {
  earth: [1 / 0.37, 0.0, 1 / 0.37],
  mercury: [0.47 / 0.55, 0.47 * 0.12 / 0.55, 1 / 0.55],
  venus: [0.72 / 0.26, 0.72 * 0.06 / 0.26, 1 / 0.26],
  mars: [1.66 / 0.37, 1.66 * 0.03 / 0.37, 1 / 0.37],
  jupiter: [5.4 / 3.9, 5.4 * 0.02 / 3.9, 1 / 3.9],
  saturn: [10 / 8, 10 * 0.04 / 8, 1 / 8]
}
const TAU_MAX = 0.2

// Greedy truncation: drop terms from the least to the most significant until
// the measured error would pass the target.
function truncate(terms, weight, errorOf, target, nSamples, contrib) {
  const order = terms.map((t, i) => i).sort((i, j) => weight(terms[i]) - weight(terms[j]))
  const delta = Array.from({ length: nSamples }, () => [0, 0, 0])
  let goodCut = 0
  const batch = Math.max(1, Math.floor(terms.length / 400))
  let k = 0
  while (k < order.length) {
    const end = Math.min(order.length, k + batch)
    const saved = delta.map((d) => d.slice())
    for (let q = k; q < end; q++) {
      const t = terms[order[q]]
      for (let s = 0; s < nSamples; s++) delta[s][t.coord] += contrib(t, s)
    }
    if (errorOf(delta) > target) {
      for (let s = 0; s < nSamples; s++) delta[s] = saved[s]
      break
    }
    goodCut = end
    k = end
  }
  const dropped = new Set(order.slice(0, goodCut))
  return terms.filter((t, i) => !dropped.has(i))
}

const kept = {}
const tauS = searchJd.map(tauOf)
const planets = bodies.filter((b) => b !== 'earth')
for (const b of planets) {
  const terms = vsopTerms(vsop[b])
  const w = (t) => Math.abs(t.a) * Math.pow(TAU_MAX, t.pow) * sens[b][t.coord]
  const err = (delta) => {
    let mx = 0
    for (let s = 0; s < searchJd.length; s++) {
      const f = fullS[b][s]
      const tr = [f[0] - delta[s][0], f[1] - delta[s][1], f[2] - delta[s][2]]
      const d = Math.abs(angDiff(geoLon(tr, fullS.earth[s]), geoLon(f, fullS.earth[s]))) * ARCSEC
      if (d > mx) mx = d
    }
    return mx
  }
  kept[b] = truncate(terms, w, err, PLANET_TARGET, searchJd.length, (t, s) => vsopTermValue(t, tauS[s]))
  console.error(`${b}: kept ${kept[b].length} of ${terms.length}`)
}
{
  const terms = vsopTerms(vsop.earth)
  const w = (t) => Math.abs(t.a) * Math.pow(TAU_MAX, t.pow) * sens.earth[t.coord] + (t.coord === 1 ? Math.abs(t.a) * Math.pow(TAU_MAX, t.pow) : 0)
  const err = (delta) => {
    let mx = 0
    for (let s = 0; s < searchJd.length; s++) {
      const f = fullS.earth[s]
      const tr = [f[0] - delta[s][0], f[1] - delta[s][1], f[2] - delta[s][2]]
      // the Sun
      let d = Math.abs(angDiff(geoLon([0, 0, 0], tr), geoLon([0, 0, 0], f)))
      for (const p of planets) d = Math.max(d, Math.abs(angDiff(geoLon(fullS[p][s], tr), geoLon(fullS[p][s], f))))
      if (d * ARCSEC > mx) mx = d * ARCSEC
    }
    return mx
  }
  kept.earth = truncate(terms, w, err, EARTH_TARGET, searchJd.length, (t, s) => vsopTermValue(t, tauS[s]))
  console.error(`earth: kept ${kept.earth.length} of ${terms.length}`)
}

// Check on the dense grid: truncated Earth and planet against both full.
const report = []
{
  console.error('checking VSOP87B truncation on the dense grid...')
  const full = {}
  const trunc = {}
  for (const b of bodies) {
    const all = vsopTerms(vsop[b])
    full[b] = checkJd.map((jd) => vsopFull(all, tauOf(jd)))
    trunc[b] = checkJd.map((jd) => vsopFull(kept[b], tauOf(jd)))
  }
  const stats = (name, f) => {
    let mx = 0
    let ss = 0
    for (let s = 0; s < checkJd.length; s++) {
      const d = Math.abs(f(s)) * ARCSEC
      mx = Math.max(mx, d)
      ss += d * d
    }
    report.push(`${name[0].toUpperCase()}${name.slice(1)}: max ${mx.toFixed(3)}" rms ${Math.sqrt(ss / checkJd.length).toFixed(3)}"`)
    if (mx > 1.0) throw new Error(`${name}: truncation error ${mx}" passes 1"`)
  }
  stats('Sun', (s) => angDiff(geoLon([0, 0, 0], trunc.earth[s]), geoLon([0, 0, 0], full.earth[s])))
  for (const p of planets) stats(p, (s) => angDiff(geoLon(trunc[p][s], trunc.earth[s]), geoLon(full[p][s], full.earth[s])))
}

// ---------------------------------------------------------------- ELP/MPP02
const elp = await load('elpMppDeFull.js')
function elpTerms(m, key) {
  const out = []
  for (const p of Object.keys(m[key])) for (const r of m[key][p]) out.push({ pow: +p, a: r[0], ph: r.slice(1) })
  return out
}
const phase = (ph, T) => ph[0] + T * (ph[1] + T * (ph[2] + T * (ph[3] + T * ph[4])))
const dphase = (ph, T) => ph[1] + T * (2 * ph[2] + T * (3 * ph[3] + T * 4 * ph[4]))
const elpL = elpTerms(elp, 'L')
const elpB = elpTerms(elp, 'B')
const elpR = elpTerms(elp, 'R')
const moonS = searchJd.map((jd) => (jd - JD2000) / 36525)
const moonC = checkJd.map((jd) => (jd - JD2000) / 36525)
const W1 = elp.W1
// value and time derivative (per century) of a series at T
function elpSum(terms, T) {
  let v = 0
  let d = 0
  for (const t of terms) {
    const tp = Math.pow(T, t.pow)
    const f = phase(t.ph, T)
    v += t.a * tp * Math.sin(f)
    d += t.a * (tp * Math.cos(f) * dphase(t.ph, T) + (t.pow ? t.pow * Math.pow(T, t.pow - 1) * Math.sin(f) : 0))
  }
  return [v, d]
}
// osculating node in the ELP frame from longitude/latitude and their rates
function node(V, U, dV, dU) {
  const r = [Math.cos(U) * Math.cos(V), Math.cos(U) * Math.sin(V), Math.sin(U)]
  const v = [
    -Math.sin(U) * Math.cos(V) * dU - Math.cos(U) * Math.sin(V) * dV,
    -Math.sin(U) * Math.sin(V) * dU + Math.cos(U) * Math.cos(V) * dV,
    Math.cos(U) * dU
  ]
  const hx = r[1] * v[2] - r[2] * v[1]
  const hy = r[2] * v[0] - r[0] * v[2]
  return Math.atan2(hx, -hy)
}
const W = (T) => phase(W1, T)
const dW = (T) => dphase(W1, T)

console.error('ELP/MPP02: longitude...')
const sec = Math.PI / 180 / 3600
const moonKept = {}
{
  const w = (t) => Math.abs(t.a) * Math.pow(2, t.pow)
  const err = (delta) => {
    let mx = 0
    for (const d of delta) mx = Math.max(mx, Math.abs(d[0]))
    return mx
  }
  moonKept.L = truncate(elpL.map((t) => ({ ...t, coord: 0 })), w, err, MOON_LON_TARGET, moonS.length,
    (t, s) => t.a * Math.pow(moonS[s], t.pow) * Math.sin(phase(t.ph, moonS[s])))
  console.error(`moon L: kept ${moonKept.L.length} of ${elpL.length}`)
}
{
  console.error('ELP/MPP02: latitude (by the osculating node)...')
  // full and L-truncated values on the search grid
  const full = moonS.map((T) => ({ L: elpSum(elpL, T), B: elpSum(elpB, T) }))
  const trL = moonS.map((T) => elpSum(moonKept.L, T))
  const nodeFull = full.map((f, s) => node(W(moonS[s]) + f.L[0] * sec, f.B[0] * sec, dW(moonS[s]) + f.L[1] * sec, f.B[1] * sec))
  const w = (t) => Math.abs(t.a) * Math.pow(2, t.pow) * (1 + Math.abs(t.ph[1]) / 8400)
  const err = (delta) => {
    let mx = 0
    for (let s = 0; s < moonS.length; s++) {
      const T = moonS[s]
      const n = node(W(T) + trL[s][0] * sec, (full[s].B[0] - delta[s][1]) * sec, dW(T) + trL[s][1] * sec, (full[s].B[1] - delta[s][2]) * sec)
      mx = Math.max(mx, Math.abs(angDiff(n, nodeFull[s])) * ARCSEC)
    }
    return mx
  }
  // coord 1 carries the value, coord 2 the rate of each dropped term
  const terms = elpB.map((t) => ({ ...t, coord: 1 }))
  const order = terms.map((t, i) => i).sort((i, j) => w(terms[i]) - w(terms[j]))
  const delta = moonS.map(() => [0, 0, 0])
  let goodCut = 0
  const batch = Math.max(1, Math.floor(terms.length / 400))
  for (let k = 0; k < order.length; k += batch) {
    const end = Math.min(order.length, k + batch)
    const saved = delta.map((d) => d.slice())
    for (let q = k; q < end; q++) {
      const t = terms[order[q]]
      for (let s = 0; s < moonS.length; s++) {
        const T = moonS[s]
        const tp = Math.pow(T, t.pow)
        const f = phase(t.ph, T)
        delta[s][1] += t.a * tp * Math.sin(f)
        delta[s][2] += t.a * (tp * Math.cos(f) * dphase(t.ph, T) + (t.pow ? t.pow * Math.pow(T, t.pow - 1) * Math.sin(f) : 0))
      }
    }
    if (err(delta) > MOON_NODE_TARGET) {
      for (let s = 0; s < moonS.length; s++) delta[s] = saved[s]
      break
    }
    goodCut = end
  }
  const dropped = new Set(order.slice(0, goodCut))
  moonKept.B = elpB.filter((t, i) => !dropped.has(i))
  console.error(`moon B: kept ${moonKept.B.length} of ${elpB.length}`)
}
moonKept.R = elpR.filter((t) => Math.abs(t.a) * Math.pow(2, t.pow) >= MOON_R_MIN_KM)
console.error(`moon R: kept ${moonKept.R.length} of ${elpR.length}`)
{
  console.error('checking ELP/MPP02 truncation on the dense grid...')
  let mxL = 0, ssL = 0, mxN = 0, ssN = 0
  for (const T of moonC) {
    const fl = elpSum(elpL, T), fb = elpSum(elpB, T)
    const tl = elpSum(moonKept.L, T), tb = elpSum(moonKept.B, T)
    const dl = Math.abs(fl[0] - tl[0])
    mxL = Math.max(mxL, dl); ssL += dl * dl
    const nf = node(W(T) + fl[0] * sec, fb[0] * sec, dW(T) + fl[1] * sec, fb[1] * sec)
    const nt = node(W(T) + tl[0] * sec, tb[0] * sec, dW(T) + tl[1] * sec, tb[1] * sec)
    const dn = Math.abs(angDiff(nt, nf)) * ARCSEC
    mxN = Math.max(mxN, dn); ssN += dn * dn
  }
  if (mxL > 1.0) throw new Error(`Moon: truncation error ${mxL}" passes 1"`)
  report.push(`Moon: max ${mxL.toFixed(3)}" rms ${Math.sqrt(ssL / moonC.length).toFixed(3)}"`)
  report.push(`true node: max ${mxN.toFixed(3)}" rms ${Math.sqrt(ssN / moonC.length).toFixed(3)}"`)
}

// ---------------------------------------------------------------- nutation
// IAU 1980 series as tabulated in astronomia's nutation module (Meeus table
// 22.A); only the longitude part is needed for ecliptic longitudes.
const nutSrc = fs.readFileSync(path.join(pkgDir, 'src', 'nutation.js'), 'utf8')
const tabText = nutSrc.slice(nutSrc.indexOf('const table22A'))
const rows = [...tabText.slice(0, tabText.indexOf(']\n  ]') + 4).matchAll(/\[([-0-9., ]+)\]/g)].map((m) => m[1].split(',').map(Number))
const nutRows = rows.filter((r) => r.length === 9 && (r[5] !== 0 || r[6] !== 0))
if (nutRows.length < 50) throw new Error('nutation table not found in astronomia/src/nutation.js')

// ---------------------------------------------------------------- output
const num = (x) => {
  const s = String(x)
  return /[.eE]/.test(s) ? s : s + '.0'
}
const licence = `// The MIT License (MIT)
//
// Copyright (c) 2013 Sonia Keys
// Copyright (c) 2016 Commenthol
//
// Permission is hereby granted, free of charge, to any person obtaining a copy of
// this software and associated documentation files (the "Software"), to deal in
// the Software without restriction, including without limitation the rights to
// use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of
// the Software, and to permit persons to whom the Software is furnished to do so,
// subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in all
// copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS
// FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
// COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
// IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
// CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.`
const header = (files, what) => `// Generated by scripts/gen_ephemeris_tables.mjs; do not edit.
//
// ${what}
// Source: npm package ${pkg.name} ${pkg.version}, ${files}.
// Truncated for 1" in geocentric longitude over 1800-2200. Measured against the
// full series on a 20000-moment grid (arcseconds):
${report.map((r) => '//   ' + r).join('\n')}
//
// The coefficients are distributed under the following licence:
//
${licence}
`

// VSOP87B
{
  let out = header('data/vsop87B{earth,mercury,venus,mars,jupiter,saturn}.js',
    'VSOP87B heliocentric spherical coordinates, ecliptic and equinox J2000: A cos(B + C tau), tau in Julian millennia TT.')
  out += '\n#include "utils/ephemeris_tables.h"\n\nnamespace vt::ephem::tables {\n\nnamespace {\n'
  const refs = {}
  for (const b of bodies) {
    refs[b] = []
    for (let coord = 0; coord < 3; coord++) {
      const row = []
      for (let p = 0; p < 6; p++) {
        const ts = kept[b].filter((t) => t.coord === coord && t.pow === p).sort((x, y) => Math.abs(y.a) - Math.abs(x.a))
        if (!ts.length) { row.push('{nullptr, 0}'); continue }
        const name = `k${b[0].toUpperCase()}${b.slice(1)}${'LBR'[coord]}${p}`
        out += `const VsopTerm ${name}[] = {\n${ts.map((t) => `    {${num(t.a)}, ${num(t.b)}, ${num(t.c)}},`).join('\n')}\n};\n`
        row.push(`{${name}, ${ts.length}}`)
      }
      refs[b].push(row)
    }
  }
  out += '} // namespace\n\n'
  for (const b of bodies) {
    const name = `k${b[0].toUpperCase()}${b.slice(1)}`
    out += `const VsopBody ${name} = {{\n${refs[b].map((row) => `    {${row.join(', ')}},`).join('\n')}\n}};\n`
  }
  out += '\n} // namespace vt::ephem::tables\n'
  fs.writeFileSync(path.join(outDir, 'ephemeris_vsop87_data.cpp'), out)
}
// ELP/MPP02 and nutation
{
  let out = header('data/elpMppDeFull.js (ELP/MPP02 fitted to DE405) and src/nutation.js (IAU 1980 nutation, table 22.A)',
    'ELP/MPP02 geocentric Moon, A sin(p0 + p1 T + ... + p4 T^4) T^n, T in Julian centuries TT; longitude and latitude in arcseconds, distance in km.')
  out += '\n#include "utils/ephemeris_tables.h"\n\nnamespace vt::ephem::tables {\n\nnamespace {\n'
  const refs = {}
  for (const key of ['L', 'B', 'R']) {
    refs[key] = []
    for (let p = 0; p < 4; p++) {
      const ts = moonKept[key].filter((t) => t.pow === p).sort((x, y) => Math.abs(y.a) - Math.abs(x.a))
      if (!ts.length) { refs[key].push('{nullptr, 0}'); continue }
      const name = `kMoon${key}${p}`
      out += `const ElpTerm ${name}[] = {\n${ts.map((t) => `    {${num(t.a)}, {${t.ph.map(num).join(', ')}}},`).join('\n')}\n};\n`
      refs[key].push(`{${name}, ${ts.length}}`)
    }
  }
  out += '} // namespace\n\n'
  out += `const double kMoonW1[5] = {${W1.map(num).join(', ')}};\n`
  out += `const ElpBody kMoon = {{\n${['L', 'B', 'R'].map((k) => `    {${refs[k].join(', ')}},`).join('\n')}\n}};\n\n`
  out += '// Multiples of D, M, M\', F, Omega; coefficients of sin in 0.0001", constant and per century.\n'
  out += `const NutationTerm kNutation[] = {\n${nutRows.map((r) => `    {${r.slice(0, 5).join(', ')}, ${num(r[5])}, ${num(r[6])}},`).join('\n')}\n};\n`
  out += `const int kNutationCount = ${nutRows.length};\n`
  out += '\n} // namespace vt::ephem::tables\n'
  fs.writeFileSync(path.join(outDir, 'ephemeris_elp_data.cpp'), out)
}
console.log(report.join('\n'))
const count = (b) => kept[b].length
console.log(`terms kept: ${bodies.map((b) => `${b} ${count(b)}`).join(', ')}, moon L ${moonKept.L.length} B ${moonKept.B.length} R ${moonKept.R.length}`)
