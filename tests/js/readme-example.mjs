import { load, calculate } from 'vantorel';

await load();
const result = calculate({
  attacker: { species: 'Mewtwo' },    // no stats: "Max Stat" at level 100
  defender: { species: 'Chansey' },
  moves: ['Psychic', 'Ice Beam'],
});
const { gsc } = result.moves[0];
const [fiveHits] = gsc.ko().chances;
console.log(result.caption, '|', gsc.min, gsc.avg, gsc.max, '| crit', gsc.crit.max);
console.log(gsc.ko().headline, '=', `${fiveHits.numerator}/${fiveHits.denominator}`);
console.log(result.description()[2]);
