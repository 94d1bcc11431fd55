#!/usr/bin/perl
# Typesets a translated man page for its language, as groff cannot tell from the page:
#   typeset.pl <language> < page > page
# German and French are hyphenated by their own patterns, which groff has (the program's name
# never); the other languages are not hyphenated at all, as English patterns would break their
# words in the wrong places.
# Chinese has no spaces between words: a line may break between any two characters (never
# before a closing mark, never after an opening one), and lines are not stretched to the margin.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

my $language = shift or die "usage: typeset.pl <language>\n";
my %patterns = (de => 'hyphen.den', fr => 'hyphen.fr');
my $setup = exists $patterns{$language}
  ? ".hla $language\n.hpf $patterns{$language}\n.hw Tarvelo tarvelo\n"
  : ".nh\n";
$setup .= ".ad l\n" if $language =~ /^zh/;

# The ideographs alone: \p{Han} matches by script extensions, and so takes 。、《》 in as well.
my $ideograph = qr/(?=\p{L})\p{Han}/;
my $opening = qr/(?:$ideograph|[（“‘《])/;
my $closing = qr/(?:$ideograph|[，。；：、！？）”’》])/;
# The first section, the name line, is read by man-db's whatis index as it is written.
my $sections = 0;
while (my $line = <STDIN>) {
  $sections++ if $line =~ /^\.SH /;
  if ($language =~ /^zh/ && $sections > 1 && $line !~ /^[.']/) {
    $line =~ s/($closing)(?=$opening)/$1\\:/g;
  }
  print $line;
  print $setup if $line =~ /^\.TH /;
}
